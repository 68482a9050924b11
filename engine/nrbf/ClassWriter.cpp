/*
 * Turns a list of named members into one serialized class instance. The typed methods only append
 * an Entry, and nothing is encoded until Finish, which goes over the entries once for each section
 * of the class record and then writes the arrays it put off. Output does the byte-level work on
 * the caller's vector. Encode drives the same writer from a ClassObject, so both routes give the
 * same layout. Finish changes no writer state and can be called again.
 */
#include "engine/nrbf/ClassWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::nrbf {

namespace {

constexpr std::int32_t kRootId = 1;
// Must differ from kRootId; the ids of strings and arrays start right above it.
constexpr std::int32_t kLibraryId = 2;

class Output {
public:
    // clear() keeps the vector's capacity, which is how a reused buffer avoids a new allocation.
    explicit Output(std::vector<std::uint8_t>& target) : bytes(target) { bytes.clear(); }
    void Byte(std::uint8_t b) { bytes.push_back(b); }
    void Record(RecordType kind) { Byte(std::uint8_t(kind)); }
    void Int32(std::int32_t value) {
        auto u = static_cast<std::uint32_t>(value);
        // Shifting the unsigned copy puts the low byte first; -1 becomes four 0xFF bytes.
        for (int shift = 0; shift < 32; shift += 8)
            Byte(std::uint8_t(u >> shift));
    }
    void String(std::string_view text) {
        if (text.size() > 0x7fffffff) throw std::length_error("string too long for the format");
        auto length = static_cast<std::uint32_t>(text.size());
        // Seven bits go out per byte, low group first, with the top bit set while more follow: 300
        // becomes 0xAC 0x02.
        while (length >= 0x80) {
            Byte(std::uint8_t(length | 0x80));
            length >>= 7;
        }
        Byte(std::uint8_t(length));
        Raw(text.data(), text.size());
    }
    void Raw(const void* data, std::size_t size) {
        auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    std::vector<std::uint8_t>& bytes;
};

// Lengths are stored as signed 32-bit numbers, so a larger size throws instead of wrapping to a
// negative one.
std::int32_t ArrayLength(std::size_t size) {
    if (size > 0x7fffffff) throw std::length_error("array too long for the format");
    return static_cast<std::int32_t>(size);
}

void ArrayRecord(Output& out, std::int32_t id, const BooleanArray& values) {
    out.Int32(id);
    out.Int32(ArrayLength(values.size()));
    out.Byte(std::uint8_t(PrimitiveType::Boolean));
    // std::vector<bool> has no contiguous bytes to copy, so each element is written as a byte of
    // its own.
    for (bool v : values)
        out.Byte(v ? 1 : 0);
}

void ArrayRecord(Output& out, std::int32_t id, const Int32Array& values) {
    out.Int32(id);
    out.Int32(ArrayLength(values.size()));
    out.Byte(std::uint8_t(PrimitiveType::Int32));
    // The elements are copied as they lie in memory, which matches the stream only when the
    // machine's byte order does.
    static_assert(std::endian::native == std::endian::little, "the format is little-endian");
    out.Raw(values.data(), values.size() * sizeof(std::int32_t));
}

void ArrayRecord(Output& out, std::int32_t id, const ByteArray& values) {
    out.Int32(id);
    out.Int32(ArrayLength(values.size()));
    out.Byte(std::uint8_t(PrimitiveType::Byte));
    out.Raw(values.data(), values.size());
}

// An estimate for reserve() only. A string needs 1 byte for the record kind, 4 for the id and at
// most 5 for the length, hence 10. An array needs 10 bytes ahead of its data and 5 for the
// reference to it, which 20 covers.
template <typename T> std::size_t EncodedSize(const T* value) {
    if (!value) return 0;
    if constexpr (std::is_same_v<T, std::string>)
        return value->size() + 10;
    else if constexpr (std::is_same_v<T, Int32Array>)
        return value->size() * 4 + 20;
    else
        return value->size() + 20;
}

} // namespace

ClassWriter::ClassWriter(std::string_view className, std::string_view library)
    : className_(className), library_(library) {}

// The name is stored as a view here and in the methods below, so its text must stay alive until
// Finish has run, just like the values passed by pointer.
void ClassWriter::Boolean(std::string_view name, bool value) {
    entries_.push_back({name, MemberType::Boolean(), value});
}
void ClassWriter::Int32(std::string_view name, std::int32_t value) {
    entries_.push_back({name, MemberType::Int32(), value});
}
void ClassWriter::String(std::string_view name, const std::string* value) {
    entries_.push_back({name, MemberType::String(), value});
}
void ClassWriter::BooleanArray(std::string_view name, const nrbf::BooleanArray* value) {
    entries_.push_back({name, MemberType::BooleanArray(), value});
}
void ClassWriter::Int32Array(std::string_view name, const nrbf::Int32Array* value) {
    entries_.push_back({name, MemberType::Int32Array(), value});
}
void ClassWriter::ByteArray(std::string_view name, const nrbf::ByteArray* value) {
    entries_.push_back({name, MemberType::ByteArray(), value});
}

std::vector<std::uint8_t> ClassWriter::Finish() const {
    std::vector<std::uint8_t> bytes;
    Finish(bytes);
    return bytes;
}

// The target is cleared before the entries are read, so it must not be a vector that was itself
// passed to ByteArray().
void ClassWriter::Finish(std::vector<std::uint8_t>& target) const {
    Output out(target);
    std::size_t reserve = 64 + library_.size() + className_.size();
    for (const auto& e : entries_)
        reserve += e.name.size() + 16 +
                   std::visit(
                       [](auto v) {
                           if constexpr (std::is_pointer_v<decltype(v)>)
                               return EncodedSize(v);
                           else
                               return std::size_t(0);
                       },
                       e.data);
    out.bytes.reserve(reserve);

    out.Record(RecordType::SerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);
    out.Record(RecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(library_);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(className_);
    out.Int32(ArrayLength(entries_.size()));
    for (const auto& e : entries_)
        out.String(e.name);
    for (const auto& e : entries_)
        out.Byte(std::uint8_t(e.type.binary));
    // The additional type bytes form a separate run after all the type codes. A string has none,
    // so writing one for it would shift everything that follows.
    for (const auto& e : entries_)
        if (e.type.binary != BinaryType::String) out.Byte(std::uint8_t(e.type.primitive));
    out.Int32(kLibraryId);

    // Ids go to strings and arrays in member order; arrays follow the class in that order too.
    std::int32_t nextId = kLibraryId + 1;
    // Arrays wait here until the class record is complete. For members string, array, string,
    // array the ids are 3, 4, 5 and 6, and the records with ids 4 and 6 follow the class. Null
    // members use up no id.
    std::vector<std::pair<std::int32_t, const Entry*>> deferred;
    for (const auto& e : entries_) {
        std::visit(
            [&](auto v) {
                using T = decltype(v);
                // The two plain values must be handled before the null test, or false and 0 would
                // be written as ObjectNull.
                if constexpr (std::is_same_v<T, bool>)
                    out.Byte(v ? 1 : 0);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    out.Int32(v);
                else if (!v)
                    out.Record(RecordType::ObjectNull);
                else if constexpr (std::is_same_v<T, const std::string*>) {
                    out.Record(RecordType::BinaryObjectString);
                    out.Int32(nextId++);
                    out.String(*v);
                } else {
                    // The id written here and the one stored in deferred must be the same, so
                    // nextId is only advanced on the second use.
                    out.Record(RecordType::MemberReference);
                    out.Int32(nextId);
                    deferred.emplace_back(nextId++, &e);
                }
            },
            e.data);
    }
    for (const auto& [arrayId, e] : deferred) {
        auto id = arrayId; // named copy: lambdas cannot capture bindings in C++20
        out.Record(RecordType::ArraySinglePrimitive);
        std::visit(
            [&](auto v) {
                // The visitor is compiled for each alternative of the variant, so the condition
                // drops those without an ArrayRecord overload. Null arrays never got into
                // deferred, which makes the dereference valid.
                if constexpr (std::is_pointer_v<decltype(v)> &&
                              !std::is_same_v<decltype(v), const std::string*>)
                    ArrayRecord(out, id, *v);
            },
            e->data);
    }
    out.Record(RecordType::MessageEnd);
}

// The writer receives pointers into the object's members, which stay valid because Finish runs
// before this returns.
std::vector<std::uint8_t> Encode(const ClassObject& object) {
    ClassWriter writer(object.name, object.library);
    for (const auto& m : object.members) {
        auto* value = &m.value;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A value that is present picks the entry type by itself. The declared type is
                // consulted only for Null, which carries no type of its own; a null Boolean or
                // Int32 member throws.
                if constexpr (std::is_same_v<T, bool>)
                    writer.Boolean(m.name, v);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    writer.Int32(m.name, v);
                else if constexpr (std::is_same_v<T, std::string>)
                    writer.String(m.name, &v);
                else if constexpr (std::is_same_v<T, nrbf::BooleanArray>)
                    writer.BooleanArray(m.name, &v);
                else if constexpr (std::is_same_v<T, nrbf::Int32Array>)
                    writer.Int32Array(m.name, &v);
                else if constexpr (std::is_same_v<T, nrbf::ByteArray>)
                    writer.ByteArray(m.name, &v);
                else if (m.type == MemberType::String())
                    writer.String(m.name, nullptr);
                else if (m.type == MemberType::BooleanArray())
                    writer.BooleanArray(m.name, nullptr);
                else if (m.type == MemberType::Int32Array())
                    writer.Int32Array(m.name, nullptr);
                else if (m.type == MemberType::ByteArray())
                    writer.ByteArray(m.name, nullptr);
                else
                    throw std::invalid_argument(
                        fmt::format("member '{}' of type {} cannot be null", m.name, m.type.Describe()));
            },
            *value);
    }
    return writer.Finish();
}

} // namespace engine::nrbf
