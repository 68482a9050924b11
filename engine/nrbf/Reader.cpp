/*
 * Decodes a serialized object graph into its root class instance. Decoder::Run reads the header,
 * then top-level records up to MessageEnd, and resolves references last, because an array may come
 * after the class that points at it. Strings and arrays are stored in objects_ by id, while the
 * members that use them leave entries in refs_ to be checked and filled in at the end. Classes
 * other than the root are read and checked in the same way, but their member values are not kept.
 * A broken rule ends the decoding through ByteCursor::Fail.
 */
#include "engine/nrbf/Reader.h"

#include <bit>
#include <cstring>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/nrbf/ByteCursor.h"

namespace engine::nrbf {

namespace {

// The layout of a class, kept apart from its instances so that a ClassWithId record can use it
// again. names and types run in parallel by index.
struct ClassMetadata {
    std::string name;
    std::string library;
    std::vector<std::string> names;
    std::vector<MemberType> types;
};

// A string or array that members may point at, or a class (which no supported member may).
struct StoredObject {
    bool isClass = false;
    MemberType type;
    Value value;
    // Root members that still have to take this value: Check counts up, Take counts down.
    int uses = 0;
};

// A member's pointer to an object by id, noted when it is read and followed only in ResolveRoot.
// The offset lets a late error still name the place of the reference.
struct Reference {
    bool fromRoot = false;
    std::size_t member = 0;
    MemberType declared;
    std::int32_t id = 0;
    std::size_t offset = 0;
};

// Applied to members and to array records alike, so ArrayValue only ever meets Boolean, Int32 and
// Byte elements.
bool SupportedMemberType(const MemberType& type) {
    if (type.binary == BinaryType::String) return true;
    if (type.binary == BinaryType::Primitive)
        return type.primitive == PrimitiveType::Boolean || type.primitive == PrimitiveType::Int32;
    if (type.binary == BinaryType::PrimitiveArray)
        return type.primitive == PrimitiveType::Boolean || type.primitive == PrimitiveType::Int32 ||
               type.primitive == PrimitiveType::Byte;
    return false;
}

std::string Quote(const std::string& name) {
    return "'" + name + "'";
}

// Good for one Run, since the root and the stored values are moved out into the result.
class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : in_(bytes), inputSize_(bytes.size()) {}

    Decoded Run() {
        Header();
        while (NextRecord()) {
        }
        // Resolving does not move the cursor, so Left() is the number of bytes after MessageEnd.
        Decoded result{ResolveRoot(), in_.Left()};
        return result;
    }

private:
    void Header() {
        in_.EnterRecord("SerializedStreamHeader");
        if (in_.AtEnd()) in_.Fail("the data is empty");
        auto code = in_.Byte();
        if (code != std::uint8_t(RecordType::SerializedStreamHeader))
            in_.Fail(0, fmt::format("the data starts with {} instead of a SerializedStreamHeader",
                                    RecordTypeName(code)));
        rootId_ = in_.Int32();
        in_.Int32(); // header id: unused by object graphs
        auto versionAt = in_.Offset();
        auto major = in_.Int32();
        auto minor = in_.Int32();
        if (major != 1 || minor != 0)
            in_.Fail(versionAt, fmt::format("format version {}.{} is not 1.0", major, minor));
    }

    // Reads one top-level record; false at MessageEnd.
    bool NextRecord() {
        auto at = in_.Offset();
        // Set before the end check, so that data ending here is not blamed on the previous record.
        in_.EnterRecord("record kind");
        if (in_.AtEnd()) in_.Fail("the data ends without a MessageEnd record");
        auto code = in_.Byte();
        in_.EnterRecord(RecordTypeName(code));
        // A byte without an enumerator is still a valid value of the enum, because its underlying
        // type is fixed, and falls to the default case.
        switch (RecordType(code)) {
        case RecordType::BinaryLibrary:
            Library();
            return true;
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithId:
            ClassRecord(RecordType(code));
            return true;
        case RecordType::BinaryObjectString:
            StringRecord(at);
            return true;
        case RecordType::ArraySinglePrimitive:
            ArrayRecord(at);
            return true;
        case RecordType::MessageEnd:
            return false;
        default:
            in_.Fail(at, "this record kind is not accepted here");
        }
    }

    void Library() {
        auto at = in_.Offset();
        auto id = in_.Int32();
        auto name = in_.String();
        // emplace leaves an existing entry alone and reports false, which is how a repeated id
        // shows up.
        if (!libraries_.emplace(id, std::move(name)).second)
            in_.Fail(at, fmt::format("library id {} appears twice", id));
    }

    void Register(std::int32_t id, StoredObject object, std::size_t at) {
        if (!objects_.emplace(id, std::move(object)).second)
            in_.Fail(at, fmt::format("object id {} appears twice", id));
    }

    // The id enters metadataOf_ only after the layout is known, so a ClassWithId record can refer
    // to an earlier object but not to itself.
    void ClassRecord(RecordType kind) {
        auto idAt = in_.Offset();
        auto id = in_.Int32();
        std::size_t meta = kind == RecordType::ClassWithId ? ExistingMetadata() : NewMetadata(kind);
        Register(id, StoredObject{.isClass = true}, idAt);
        metadataOf_.emplace(id, meta);
        bool isRoot = id == rootId_;
        // Register has refused repeated ids by now, so the root is set up at most once. Its
        // members start as Null, and null records later need to store nothing.
        if (isRoot) {
            root_.emplace();
            const auto& m = metadata_.at(meta);
            root_->name = m.name;
            root_->library = m.library;
            for (std::size_t i = 0; i < m.names.size(); ++i)
                root_->members.push_back(Member{m.names.at(i), m.types.at(i), Null{}});
        }
        MemberValues(meta, isRoot, RecordTypeName(std::uint8_t(kind)));
    }

    std::size_t ExistingMetadata() {
        auto at = in_.Offset();
        auto metadataId = in_.Int32();
        auto found = metadataOf_.find(metadataId);
        if (found == metadataOf_.end())
            in_.Fail(at,
                     fmt::format("refers to the class of object id {}, which has not appeared", metadataId));
        return found->second;
    }

    std::size_t NewMetadata(RecordType kind) {
        ClassMetadata meta;
        meta.name = in_.String();
        // Each member needs at least a name length byte and a type byte.
        auto count = in_.Count(2, "member count");
        // Count has already held this number against the bytes left, so the reservation stays in
        // proportion to the input.
        meta.names.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            meta.names.push_back(in_.String());
        // The type codes come as one block and their additional bytes as a second one, so each
        // code's offset is kept for errors found in the second pass.
        std::vector<std::pair<BinaryType, std::size_t>> binary;
        for (std::size_t i = 0; i < count; ++i) {
            auto typeAt = in_.Offset();
            binary.emplace_back(BinaryType(in_.Byte()), typeAt);
        }
        for (std::size_t i = 0; i < count; ++i)
            meta.types.push_back(MemberTypeInfo(meta, i, binary.at(i)));
        // Only this record kind ends with a library id; for a system class the name stays empty.
        if (kind == RecordType::ClassWithMembersAndTypes) meta.library = LibraryName();
        metadata_.push_back(std::move(meta));
        return metadata_.size() - 1;
    }

    MemberType MemberTypeInfo(const ClassMetadata& meta, std::size_t i,
                              std::pair<BinaryType, std::size_t> binary) {
        MemberType type{binary.first, PrimitiveType::Null};
        auto infoAt = in_.Offset();
        // Other types have no additional byte read here. A string keeps PrimitiveType::Null, which
        // it needs to compare equal to MemberType::String().
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray)
            type.primitive = PrimitiveType(in_.Byte());
        if (!SupportedMemberType(type)) {
            // Points at the byte that caused the refusal: the primitive code if there is one,
            // otherwise the type code from the first block.
            auto at = type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray
                          ? infoAt
                          : binary.second;
            in_.Fail(at, fmt::format("member {} has type {}, which is not accepted", Quote(meta.names.at(i)),
                                     type.Describe()));
        }
        return type;
    }

    std::string LibraryName() {
        auto at = in_.Offset();
        auto id = in_.Int32();
        auto found = libraries_.find(id);
        if (found == libraries_.end()) in_.Fail(at, fmt::format("library id {} has not appeared", id));
        return found->second;
    }

    // Values of a class that is not the root must still be read, or the cursor would not reach the
    // next record. The reference m stays valid because nothing called in the loop adds to
    // metadata_.
    void MemberValues(std::size_t meta, bool isRoot, const std::string& classKind) {
        const auto& m = metadata_.at(meta);
        std::size_t nullsLeft = 0;
        for (std::size_t i = 0; i < m.types.size(); ++i) {
            const auto& type = m.types.at(i);
            // A null run of 3 at member 1 leaves 2 here, so members 2 and 3 pass without reading
            // any bytes.
            if (nullsLeft > 0) {
                // Null is the value the root's members start with.
                if (type.IsPrimitive())
                    in_.Fail(fmt::format("a null run covers member {} of type {}", Quote(m.names.at(i)),
                                         type.Describe()));
                --nullsLeft;
                continue;
            }
            if (type.IsPrimitive()) {
                Value value =
                    type.primitive == PrimitiveType::Boolean ? Value(in_.Boolean()) : Value(in_.Int32());
                if (isRoot) root_->members.at(i).value = std::move(value);
                continue;
            }
            nullsLeft = ObjectValue(m, i, isRoot);
            // ObjectValue has switched the record name to that of the value; the next primitive
            // belongs to the class again.
            in_.EnterRecord(classKind);
        }
    }

    // Reads the record holding the value of a string or array member; returns how many of the
    // following members a null run also covers.
    std::size_t ObjectValue(const ClassMetadata& m, std::size_t i, bool isRoot) {
        // Goes round again only after a library record, which may stand in front of the value.
        for (;;) {
            auto at = in_.Offset();
            auto code = in_.Byte();
            in_.EnterRecord(RecordTypeName(code));
            switch (RecordType(code)) {
            case RecordType::BinaryLibrary:
                Library();
                continue;
            case RecordType::ObjectNull:
                return 0;
            case RecordType::ObjectNullMultiple:
                return NullRun(in_.Int32(), m, i, at);
            case RecordType::ObjectNullMultiple256:
                return NullRun(in_.Byte(), m, i, at);
            case RecordType::MemberReference: {
                auto id = in_.Int32();
                // The target may not have been read yet, so its existence and type are left to
                // Check.
                refs_.push_back(Reference{isRoot, i, m.types.at(i), id, at});
                return 0;
            }
            case RecordType::BinaryObjectString: {
                if (m.types.at(i) != MemberType::String())
                    in_.Fail(at, fmt::format("member {} is declared {}", Quote(m.names.at(i)),
                                             m.types.at(i).Describe()));
                auto id = StringRecord(at);
                // An inline string takes the same route as a reference, so that other members can
                // share it by its id.
                refs_.push_back(Reference{isRoot, i, m.types.at(i), id, at});
                return 0;
            }
            default:
                in_.Fail(at, fmt::format("cannot be the value of member {}", Quote(m.names.at(i))));
            }
        }
    }

    // The wide count takes both the signed 32-bit and the one-byte form without loss. The current
    // member is part of the run: at index 3 of 5 members, 2 are left, a count of 2 returns 1 and a
    // count of 3 fails.
    std::size_t NullRun(std::int64_t count, const ClassMetadata& m, std::size_t i, std::size_t at) {
        std::size_t membersLeft = m.types.size() - i;
        if (count < 1 || std::uint64_t(count) > membersLeft)
            in_.Fail(at, fmt::format("null count {} at member {} does not fit the {} members left", count,
                                     Quote(m.names.at(i)), membersLeft));
        return std::size_t(count - 1);
    }

    std::int32_t StringRecord(std::size_t at) {
        auto id = in_.Int32();
        auto text = in_.String();
        Register(id, StoredObject{.type = MemberType::String(), .value = std::move(text)}, at);
        return id;
    }

    void ArrayRecord(std::size_t at) {
        auto id = in_.Int32();
        auto lengthAt = in_.Offset();
        auto length = in_.Int32();
        auto typeAt = in_.Offset();
        auto element = PrimitiveType(in_.Byte());
        MemberType type{BinaryType::PrimitiveArray, element};
        if (!SupportedMemberType(type))
            in_.Fail(typeAt, fmt::format("arrays of {} are not accepted", type.Describe()));
        std::size_t size = element == PrimitiveType::Int32 ? 4 : 1;
        if (length < 0) in_.Fail(lengthAt, fmt::format("array length {} is negative", length));
        // Tested before ArrayValue allocates, so a huge length in a short input fails without
        // claiming memory. With 10 bytes left, 2 Int32 elements pass and 3 fail.
        if (std::size_t(length) > in_.Left() / size)
            in_.Fail(lengthAt, fmt::format("array of {} {} needs {} bytes but only {} are left", length,
                                           type.Describe(), std::uint64_t(length) * size, in_.Left()));
        Register(id, StoredObject{.type = type, .value = ArrayValue(element, std::size_t(length))}, at);
    }

    Value ArrayValue(PrimitiveType element, std::size_t length) {
        if (element == PrimitiveType::Byte) {
            auto raw = in_.Take(length, "the array");
            return ByteArray(raw.begin(), raw.end());
        }
        if (element == PrimitiveType::Int32) {
            auto raw = in_.Take(length * 4, "the array");
            Int32Array values(length);
            static_assert(std::endian::native == std::endian::little, "the format is little-endian");
            // An empty vector may return a null data(), which memcpy does not allow even for zero
            // bytes.
            if (length > 0) std::memcpy(values.data(), raw.data(), raw.size());
            return values;
        }
        BooleanArray values(length);
        // Read one at a time because each byte must be 0 or 1 and the vector packs its elements.
        for (std::size_t i = 0; i < length; ++i)
            values[i] = in_.Boolean();
        return values;
    }

    // Checks all references before taking any value. The use counts must be complete by then, or
    // the first Take would move out a value that another member still needs.
    ClassObject ResolveRoot() {
        auto end = in_.Offset();
        if (!root_) {
            in_.EnterRecord("SerializedStreamHeader");
            auto found = objects_.find(rootId_);
            // The last byte read was the MessageEnd code, so end - 1 is its offset.
            in_.Fail(end == 0 ? 0 : end - 1,
                     found == objects_.end() ? fmt::format("the root object id {} never appears", rootId_)
                                             : fmt::format("the root object id {} is not a class", rootId_));
        }
        for (const auto& ref : refs_)
            Check(ref);
        for (const auto& ref : refs_)
            if (ref.fromRoot) root_->members.at(ref.member).value = Take(ref);
        return std::move(*root_);
    }

    void Check(const Reference& ref) {
        in_.EnterRecord(RecordTypeName(std::uint8_t(RecordType::MemberReference)));
        auto found = objects_.find(ref.id);
        if (found == objects_.end()) in_.Fail(ref.offset, fmt::format("object id {} never appears", ref.id));
        const auto& object = found->second;
        if (object.isClass || object.type != ref.declared)
            in_.Fail(ref.offset, fmt::format("object id {} is {} but the member is declared {}", ref.id,
                                             object.isClass ? "a class" : object.type.Describe(),
                                             ref.declared.Describe()));
        // References from other classes are checked too, but nobody takes their values, so
        // counting them would keep the last use from being a move.
        if (ref.fromRoot) ++found->second.uses;
    }

    // Moves the value out on its last use; earlier uses (members sharing one array) get copies,
    // limited so that shared references cannot make the result much larger than the input.
    Value Take(const Reference& ref) {
        auto& object = objects_.at(ref.id);
        // An array shared by three root members is copied twice, as the count falls to 2 and 1,
        // and moved at 0.
        if (--object.uses == 0) return std::move(object.value);
        copied_ += std::visit([](const auto& v) { return ValueBytes(v); }, object.value);
        // copied_ adds up over all shared objects, so many small ones reach the limit just as one
        // large one does.
        if (copied_ > inputSize_)
            in_.Fail(ref.offset, fmt::format("shared object id {} is referenced too often", ref.id));
        return object.value;
    }

    template <typename T> static std::size_t ValueBytes(const T& v) {
        // Strings and arrays count their elements plus one, so that copies of empty values also
        // use up the allowance.
        if constexpr (requires { v.size(); })
            return v.size() + 1;
        else
            return 1;
    }

    ByteCursor in_;
    std::size_t inputSize_;
    std::size_t copied_ = 0;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<ClassMetadata> metadata_;
    // Maps an object id to an index in metadata_; several ids may share one. Indexes, unlike
    // pointers, stay valid as that vector grows.
    std::unordered_map<std::int32_t, std::size_t> metadataOf_;
    std::unordered_map<std::int32_t, StoredObject> objects_;
    std::vector<Reference> refs_;
    // Empty until a class record with rootId_ has been read.
    std::optional<ClassObject> root_;
};

} // namespace

// The object owns copies of its strings and arrays, so the input need not outlive the call. Bytes
// after MessageEnd are no error; their number is returned with the object.
Decoded Decode(std::span<const std::uint8_t> bytes) {
    return Decoder(bytes).Run();
}

} // namespace engine::nrbf
