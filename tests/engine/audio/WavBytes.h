#pragma once
// Builds small WAVE files in memory, chunk by chunk, so a test can write both good and broken ones.
#include <cstdint>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(Bytes& b, std::uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

// A chunk with its header; odd sizes get their pad byte.
inline Bytes Chunk(const std::string& id, const Bytes& content) {
    Bytes b(id.begin(), id.end());
    PutU32(b, static_cast<std::uint32_t>(content.size()));
    b.insert(b.end(), content.begin(), content.end());
    if (content.size() % 2) b.push_back(0);
    return b;
}

inline Bytes FmtContent(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes b;
    std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    PutU16(b, tag);
    PutU16(b, channels);
    PutU32(b, rate);
    PutU32(b, rate * align);
    PutU16(b, align);
    PutU16(b, bits);
    return b;
}

// The extensible header carries the real format tag in its sub-format GUID.
inline Bytes ExtensibleFmtContent(std::uint16_t subTag, std::uint16_t channels, std::uint32_t rate,
                                  std::uint16_t bits) {
    Bytes b = FmtContent(0xFFFE, channels, rate, bits);
    PutU16(b, 22);                    // extension size
    PutU16(b, bits);                  // valid bits
    PutU32(b, channels == 2 ? 3 : 4); // speaker mask
    PutU16(b, subTag);
    for (std::uint8_t x :
         {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        b.push_back(x);
    return b;
}

inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    PutU32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 const Bytes& data) {
    return Riff({Chunk("fmt ", FmtContent(tag, channels, rate, bits)), Chunk("data", data)});
}

} // namespace test
