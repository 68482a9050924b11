// Fuzzes the record reader: any input either decodes or is refused with a decode error, and whatever
// decodes encodes back to a stream that decodes to the same object.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/nrbf/ClassWriter.h"
#include "engine/nrbf/DecodeError.h"
#include "engine/nrbf/Reader.h"
#include "game/state/RecordCodec.h"
#include "game/state/RecordError.h"

namespace {

bool SameObject(const engine::nrbf::ClassObject& a, const engine::nrbf::ClassObject& b) {
    if (a.name != b.name || a.library != b.library || a.members.size() != b.members.size()) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        const auto &x = a.members.at(i), &y = b.members.at(i);
        if (x.name != y.name || x.type != y.type || x.value != y.value) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::nrbf::Decoded decoded;
    try {
        decoded = engine::nrbf::Decode({data, size});
    } catch (const engine::nrbf::DecodeError&) {
        return 0;
    }
    auto again = engine::nrbf::Decode(engine::nrbf::Encode(decoded.root));
    if (!SameObject(again.root, decoded.root) || again.trailingBytes != 0) std::abort();
    try {
        auto record = game::record::FromClassObject(std::move(decoded.root));
        if (game::record::Decode(game::record::Encode(record)) != record) std::abort();
    } catch (const game::RecordError&) {
    }
    return 0;
}
