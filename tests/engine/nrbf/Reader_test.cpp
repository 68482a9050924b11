/*
 * Tests the decoder for .NET binary object streams against streams assembled record by record.
 * Valid streams cover inline strings, references to objects that come later, runs of nulls and the
 * different class records, and one is encoded again and compared byte for byte. Damaged streams
 * must raise a DecodeError that names the offset and the record kind at fault. Where each value
 * lands depends on the order of the declared members, so the builder calls have to follow the
 * member list.
 */
#include "engine/nrbf/Reader.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/nrbf/ClassWriter.h"
#include "engine/nrbf/DecodeError.h"
#include "tests/engine/nrbf/StreamBuilder.h"

namespace {

using engine::nrbf::BooleanArray;
using engine::nrbf::ByteArray;
using engine::nrbf::Decode;
using engine::nrbf::DecodeError;
using engine::nrbf::Int32Array;
using engine::nrbf::Null;
using engine::nrbf::Value;
using test::StreamBuilder;
using B = StreamBuilder;

// The order matters, because values in the stream carry no names and are matched to members by
// position. Primitives and primitive arrays need an element type as well, strings don't.
const std::vector<B::MemberSpec> kSampleMembers = {
    {"flag", B::kPrimitive, B::kBoolean},
    {"count", B::kPrimitive, B::kInt32},
    {"name", B::kString},
    {"alias", B::kString},
    {"picture", B::kPrimitiveArray, B::kByte},
    {"list", B::kPrimitiveArray, B::kInt32},
    {"bools", B::kPrimitiveArray, B::kBoolean},
    {"none", B::kPrimitiveArray, B::kInt32},
};

// The layout the .NET formatter writes for such an object: strings inline, arrays deferred.
std::vector<std::uint8_t> SampleStream() {
    StreamBuilder s;
    s.Header().Library(2, "Sample.Library, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The object gets id 1 and points to library 2, which therefore has to be written before it.
    s.Class(1, "Sample", kSampleMembers, 2);
    // One value per member, in order: the flag, the count, two strings with ids 3 and 4, three
    // references to arrays still to come, and a null for `none`. The text has multi-byte UTF-8
    // characters, so its byte length differs from its character count.
    s.U8(1)
        .I32(-7)
        .String(3, "Zo\xc3\xab \xe4\xb8\xad")
        .String(4, "alias")
        .Reference(5)
        .Reference(6)
        .Reference(7)
        .Null();
    // The ids match the references above. The contents include the largest byte and the largest
    // Int32, which would show a wrong sign or width.
    s.Bytes(5, {1, 2, 3, 255}).Ints(6, {-1, 0, 2147483647}).Bools(7, {true, false, true}).End();
    return s.bytes;
}

// The result refers into `o`, so the object has to stay alive while it is used. An absent member
// throws, which fails the test instead of dereferencing null.
const Value& ValueOf(const engine::nrbf::ClassObject& o, std::string_view name) {
    auto* m = o.Find(name);
    if (!m) throw std::runtime_error("no member " + std::string(name));
    return m->value;
}

TEST(NrbfReader, DecodesTheFormatterLayoutAndEncodesItBackByteForByte) {
    auto bytes = SampleStream();
    auto decoded = Decode(bytes);
    const auto& o = decoded.root;
    EXPECT_EQ(o.name, "Sample");
    EXPECT_EQ(o.library, "Sample.Library, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    ASSERT_EQ(o.members.size(), kSampleMembers.size());
    EXPECT_EQ(ValueOf(o, "flag"), Value(true));
    EXPECT_EQ(ValueOf(o, "count"), Value(std::int32_t(-7)));
    EXPECT_EQ(ValueOf(o, "name"), Value(std::string("Zo\xc3\xab \xe4\xb8\xad")));
    EXPECT_EQ(ValueOf(o, "alias"), Value(std::string("alias")));
    EXPECT_EQ(ValueOf(o, "picture"), Value(ByteArray{1, 2, 3, 255}));
    EXPECT_EQ(ValueOf(o, "list"), Value(Int32Array{-1, 0, 2147483647}));
    EXPECT_EQ(ValueOf(o, "bools"), Value(BooleanArray{true, false, true}));
    EXPECT_EQ(ValueOf(o, "none"), Value(Null{}));
    EXPECT_EQ(decoded.trailingBytes, 0u);
    // Equal bytes mean the encoder also picks the same object ids and places the arrays after the
    // class, as the formatter does.
    EXPECT_EQ(engine::nrbf::Encode(o), bytes);
}

TEST(NrbfReader, EveryTruncationIsRefused) {
    auto bytes = SampleStream();
    // Stops one short of the full size, so the last prefix lacks just the final byte, the end
    // record; even that has to be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        EXPECT_THROW(Decode(prefix), DecodeError) << "prefix of " << n << " bytes";
    }
}

TEST(NrbfReader, AcceptsStringReferencesNullRunsAndLibrariesBetweenValues) {
    StreamBuilder s;
    s.Header().Library(2, "L");
    s.Class(1, "Sample", kSampleMembers, 2);
    // alias refers to name's string, one null record covers two members, and a library record may
    // stand before a value.
    s.U8(0).I32(1).String(3, "same").Reference(3).NullMultiple256(2).Library(9, "other").Reference(6).Null();
    // Array 6 goes to `bools`, since the run of two nulls has already used up `picture` and
    // `list`.
    s.Bools(6, {true}).End();
    auto o = Decode(s.bytes).root;
    EXPECT_EQ(ValueOf(o, "alias"), Value(std::string("same")));
    EXPECT_EQ(ValueOf(o, "picture"), Value(Null{}));
    EXPECT_EQ(ValueOf(o, "list"), Value(Null{}));
    EXPECT_EQ(ValueOf(o, "bools"), Value(BooleanArray{true}));

    StreamBuilder t;
    t.Header().Library(2, "L").Class(1, "Sample", kSampleMembers, 2);
    // The flag and the count are primitives and are written out; the run of 6 then covers all the
    // remaining members. This record stores its count in four bytes, where the 256 form has one.
    t.U8(1).I32(2).NullMultiple(6).End();
    auto nulls = Decode(t.bytes).root;
    for (auto name : {"name", "alias", "picture", "list", "bools", "none"})
        EXPECT_EQ(ValueOf(nulls, name), Value(Null{})) << name;
}

TEST(NrbfReader, ResolvesStringsAfterTheClassAndArraysSharedByTwoMembers) {
    const std::vector<B::MemberSpec> members = {
        {"a", B::kString}, {"x", B::kPrimitiveArray, B::kInt32}, {"y", B::kPrimitiveArray, B::kInt32}};
    StreamBuilder s;
    // None of the ids 4 and 5 exist yet at this point, so the reader can't settle these members
    // until it has read on. Both `x` and `y` name array 5 and must end up with its contents.
    s.Header().Library(2, "L").Class(1, "Shared", members, 2).Reference(4).Reference(5).Reference(5);
    s.String(4, "later").Ints(5, {4, 5}).End();
    auto o = Decode(s.bytes).root;
    EXPECT_EQ(ValueOf(o, "a"), Value(std::string("later")));
    EXPECT_EQ(ValueOf(o, "x"), Value(Int32Array{4, 5}));
    EXPECT_EQ(ValueOf(o, "y"), Value(Int32Array{4, 5}));
}

TEST(NrbfReader, AcceptsTheOtherClassRecordForms) {
    const std::vector<B::MemberSpec> members = {{"n", B::kPrimitive, B::kInt32}, {"s", B::kString}};
    // The root reuses the metadata of an earlier object of the same class.
    StreamBuilder s;
    // The header names object 5 as the root, so the object with id 1 serves only to supply the
    // class description.
    s.Header(5).Library(2, "L").Class(1, "Pair", members, 2).I32(1).Null();
    // Record kind 1 holds the new object's id, 5, then the id of the object whose class it shares,
    // 1, and then just the values.
    s.U8(1).I32(5).I32(1).I32(42).String(6, "second").End();
    auto root = Decode(s.bytes).root;
    EXPECT_EQ(root.name, "Pair");
    EXPECT_EQ(ValueOf(root, "n"), Value(std::int32_t(42)));
    EXPECT_EQ(ValueOf(root, "s"), Value(std::string("second")));

    StreamBuilder system;
    // Record kind 4 is for system classes and has no library id, which is why the library reads
    // back empty.
    system.Header().Class(1, "System.Pair", members, 0, 4).I32(3).String(2, "x").End();
    auto sys = Decode(system.bytes).root;
    EXPECT_EQ(sys.library, "");
    EXPECT_EQ(ValueOf(sys, "n"), Value(std::int32_t(3)));
}

TEST(NrbfReader, TakesStringLengthsOfEverySizeAndReportsTrailingBytes) {
    const std::vector<B::MemberSpec> members = {{"a", B::kString}, {"b", B::kString}, {"c", B::kString}};
    // Lengths are stored seven bits per byte: 300 needs two bytes and 70000 needs three, while
    // short strings fit in one.
    std::string medium(300, 'm'), large(70000, 'l');
    StreamBuilder s;
    s.Header().Library(2, "L").Class(1, "Texts", members, 2);
    s.String(3, medium).String(4, large);
    // A string record written by hand. The low seven bits of 0x85 give 5 and the next two bytes
    // add nothing, so the three-byte length still means 5.
    s.U8(6).I32(5).U8(0x85).U8(0x80).U8(0x00).bytes.insert(s.bytes.end(), {'h', 'e', 'l', 'l', 'o'});
    // Bytes after the end record are no error; they are only counted.
    s.End().U8(0xee).U8(0xff);
    auto decoded = Decode(s.bytes);
    EXPECT_EQ(ValueOf(decoded.root, "a"), Value(medium));
    EXPECT_EQ(ValueOf(decoded.root, "b"), Value(large));
    EXPECT_EQ(ValueOf(decoded.root, "c"), Value(std::string("hello"))); // length in a longer form than needed
    EXPECT_EQ(decoded.trailingBytes, 2u);
}

struct Damage {
    const char* name;
    // Returns the damaged stream and sets `at` to the offset the error has to report.
    std::function<std::vector<std::uint8_t>(std::size_t& at)> build;
    // Compared in full with the error's record kind, while `problem` need only occur somewhere in
    // the message.
    const char* recordKind;
    const char* problem;
};

// One member of the given type, the value written by `value`; `at` is set to the offset of the fault.
std::vector<std::uint8_t> One(B::MemberSpec data, std::size_t& at,
                              const std::function<void(StreamBuilder&, std::size_t&)>& value) {
    // The header, library and class description are valid, so the fault can only lie in what
    // `value` writes. The callback also has to write the end record if the case needs one.
    StreamBuilder s;
    s.Header().Library(2, "L").Class(1, "C", {data}, 2);
    value(s, at);
    return s.bytes;
}

const B::MemberSpec kBytesMember{"p", B::kPrimitiveArray, B::kByte};
const B::MemberSpec kTextMember{"t", B::kString};
const B::MemberSpec kFlagMember{"f", B::kPrimitive, B::kBoolean};

// Offsets are taken from the builder's size just before the faulty bytes are added, so they stay
// right if the records before them change in length.
const Damage kDamage[] = {
    {"empty",
     [](std::size_t& at) {
         at = 0;
         return std::vector<std::uint8_t>{};
     },
     "SerializedStreamHeader", "empty"},
    {"no header",
     [](std::size_t& at) {
         at = 0;
         // Begins with a valid record kind, 5, which still can't stand in for the header.
         return std::vector<std::uint8_t>{5, 1, 0, 0, 0};
     },
     "SerializedStreamHeader", "instead of a SerializedStreamHeader"},
    {"version 2.0",
     [](std::size_t& at) {
         // The major version follows the kind byte and two four-byte ids: 1 + 4 + 4 = 9.
         at = 9;
         return StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes;
     },
     "SerializedStreamHeader", "format version 2.0"},
    {"unknown record kind",
     [](std::size_t& at) {
         // A header takes 17 bytes, one for its kind and four for each of its four integers, so
         // the first record starts here.
         at = 17;
         return StreamBuilder().Header().U8(0x2a).bytes;
     },
     "unknown record kind 0x2a", "not accepted here"},
    {"multi-dimensional array record",
     [](std::size_t& at) {
         at = 17;
         return StreamBuilder().Header().U8(7).I32(3).bytes;
     },
     "BinaryArray", "not accepted here"},
    {"class member",
     [](std::size_t& at) {
         StreamBuilder s;
         // Written by hand up to the member's name, so that the offset can point exactly at the
         // type byte that follows.
         s.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("other");
         at = s.bytes.size();
         s.U8(B::kClass).Str("Other").I32(2).I32(2);
         return s.bytes;
     },
     "ClassWithMembersAndTypes", "has type Class"},
    {"double member",
     [](std::size_t& at) {
         StreamBuilder s;
         s.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("d").U8(B::kPrimitive);
         // Taken after kPrimitive, because the type as such is accepted and the fault is the
         // element type behind it.
         at = s.bytes.size();
         s.U8(B::kDouble).I32(2);
         return s.bytes;
     },
     "ClassWithMembersAndTypes", "has type Double"},
    {"boolean 2",
     [](std::size_t& at) {
         return One(kFlagMember, at, [](StreamBuilder& s, std::size_t& a) {
             a = s.bytes.size();
             s.U8(2).End();
         });
     },
     "ClassWithMembersAndTypes", "must be 0 or 1"},
    {"member count past the end",
     [](std::size_t& at) {
         StreamBuilder s;
         s.Header().Library(2, "L").U8(5).I32(1).Str("C");
         at = s.bytes.size();
         // The count is the largest Int32. It has to be checked against the bytes that are left
         // before room is made for that many members.
         s.I32(0x7fffffff).Str("a");
         return s.bytes;
     },
     "ClassWithMembersAndTypes", "member count 2147483647"},
    {"string length past the end",
     [](std::size_t& at) {
         return One(kTextMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.U8(6).I32(3);
             a = s.bytes.size();
             // Four bytes give 28 bits and 0x07 adds three more, which makes 2147483647, the
             // largest length allowed, but far more than the stream holds.
             s.U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07).Str("x");
         });
     },
     "BinaryObjectString", "string length 2147483647 exceeds"},
    {"string length over 31 bits",
     [](std::size_t& at) {
         return One(kTextMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.U8(6).I32(3);
             a = s.bytes.size();
             // Differs from the case before only in the last byte: 0x0f sets a 32nd bit, so the
             // length itself is refused, whatever follows it.
             s.U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x0f);
         });
     },
     "BinaryObjectString", "31 bits"},
    {"array length past the end",
     [](std::size_t& at) {
         return One(kBytesMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.Reference(3);
             // Skips the array's kind byte and its four-byte id to reach the length.
             a = s.bytes.size() + 5;
             s.ArrayHead(3, 0x7ffffff0, B::kByte).End();
         });
     },
     "ArraySinglePrimitive", "needs 2147483632 bytes"},
    {"negative array length",
     [](std::size_t& at) {
         return One(kBytesMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.Reference(3);
             a = s.bytes.size() + 5;
             s.ArrayHead(3, -1, B::kByte).End();
         });
     },
     "ArraySinglePrimitive", "negative"},
    {"reference to nothing",
     [](std::size_t& at) {
         return One(kBytesMember, at, [](StreamBuilder& s, std::size_t& a) {
             // An array may come after its reference, so this shows only once the whole stream is
             // read; the error still has to point back to the reference.
             a = s.bytes.size();
             s.Reference(3).End();
         });
     },
     "MemberReference", "object id 3 never appears"},
    {"reference to the wrong array type",
     [](std::size_t& at) {
         return One(kBytesMember, at, [](StreamBuilder& s, std::size_t& a) {
             // The array is valid by itself, so the fault belongs to the reference that ties it to
             // a member of another type.
             a = s.bytes.size();
             s.Reference(3).Ints(3, {1}).End();
         });
     },
     "MemberReference", "is Int32[] but the member is declared Byte[]"},
    {"duplicate object id",
     [](std::size_t& at) {
         return One(kBytesMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.Reference(3).Bytes(3, {1});
             // Marks the start of the second array record, not the id inside it.
             a = s.bytes.size();
             s.Bytes(3, {2}).End();
         });
     },
     "ArraySinglePrimitive", "object id 3 appears twice"},
    {"unknown library",
     [](std::size_t& at) {
         StreamBuilder s;
         // A class with no members is enough here, as the library id comes straight after the
         // member descriptions.
         s.Header().U8(5).I32(1).Str("C").I32(0);
         at = s.bytes.size();
         s.I32(9).End();
         return s.bytes;
     },
     "ClassWithMembersAndTypes", "library id 9 has not appeared"},
    {"bad UTF-8",
     [](std::size_t& at) {
         return One(kTextMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.U8(6).I32(3).U8(3).U8('a');
             // The length and the letter before are fine; the offset must be that of the first bad
             // byte. 0xc0 never occurs in valid UTF-8.
             a = s.bytes.size();
             s.U8(0xc0).U8(0xaf).End();
         });
     },
     "BinaryObjectString", "not valid UTF-8"},
    {"root never appears",
     [](std::size_t& at) {
         StreamBuilder s;
         s.Header(7).Library(2, "L").Class(1, "C", {kFlagMember}, 2).U8(1);
         // The header's root id can only be judged when the end record is reached, so the offset
         // is there while the record kind names the header.
         at = s.bytes.size();
         s.End();
         return s.bytes;
     },
     "SerializedStreamHeader", "root object id 7 never appears"},
    {"null run over a primitive",
     [](std::size_t& at) {
         StreamBuilder s;
         s.Header()
             .Library(2, "L")
             .Class(1, "C", {kTextMember, kTextMember, kFlagMember}, 2)
             .NullMultiple256(3);
         // The run of 3 covers both strings and then reaches the flag, which can't be null. The
         // offset lies behind the null record, where the flag's value was due.
         at = s.bytes.size();
         return s.End().bytes;
     },
     "ClassWithMembersAndTypes", "null run covers member 'f'"},
    {"null run past the members",
     [](std::size_t& at) {
         return One(kTextMember, at, [](StreamBuilder& s, std::size_t& a) {
             a = s.bytes.size();
             s.NullMultiple(2).End();
         });
     },
     "ObjectNullMultiple", "null count 2"},
    {"string where an array is declared",
     [](std::size_t& at) {
         return One(kBytesMember, at, [](StreamBuilder& s, std::size_t& a) {
             a = s.bytes.size();
             s.String(3, "x").End();
         });
     },
     "BinaryObjectString", "declared Byte[]"},
    {"no end record",
     [](std::size_t& at) {
         return One(kFlagMember, at, [](StreamBuilder& s, std::size_t& a) {
             s.U8(1);
             // The data stops here, so the offset equals the size of the stream.
             a = s.bytes.size();
         });
     },
     "record kind", "without a MessageEnd"},
    {"class id for an unknown class",
     [](std::size_t& at) {
         StreamBuilder s;
         s.Header().U8(1).I32(1);
         // The object's own id, 1, is fine; the offset belongs to the second id, which should name
         // an object already read.
         at = s.bytes.size();
         s.I32(4).End();
         return s.bytes;
     },
     "ClassWithId", "object id 4, which has not appeared"},
};

TEST(NrbfReader, RefusesDamageNamingOffsetAndRecordKind) {
    for (const auto& damage : kDamage) {
        std::size_t at = 0;
        auto bytes = damage.build(at);
        try {
            // Reaching the next line means nothing was thrown. That is recorded as a failure
            // without leaving the loop, so the other cases still run.
            Decode(bytes);
            ADD_FAILURE() << damage.name << ": decoded";
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.Offset(), at) << damage.name << ": " << e.what();
            EXPECT_EQ(e.RecordKind(), damage.recordKind) << damage.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(damage.problem), std::string::npos)
                << damage.name << ": " << e.what();
        }
    }
}

TEST(NrbfReader, SharedReferencesCannotMultiplyTheInput) {
    // A hostile class of many members all pointing at one large array.
    std::vector<B::MemberSpec> members;
    // Each of the 64 members refers to the same array of 100000 bytes. Copied into each one, an
    // input of about 100 kB would grow to 6.4 MB, so the reader must refuse it although each
    // single reference is valid.
    for (int i = 0; i < 64; ++i)
        members.push_back({"m" + std::to_string(i), B::kPrimitiveArray, B::kByte});
    StreamBuilder s;
    s.Header().Library(2, "L").Class(1, "C", members, 2);
    for (int i = 0; i < 64; ++i)
        s.Reference(3);
    s.Bytes(3, std::vector<std::uint8_t>(100000, 7)).End();
    EXPECT_THROW(Decode(s.bytes), DecodeError);
}

} // namespace
