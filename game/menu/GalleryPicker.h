#pragma once
// The device gallery as the game asks it for a picture: a request with a title, the file the chosen
// picture is copied to and the largest edge it may have. The answer (a file the player chose) is
// decoded within limits, scaled down to the largest edge and written as PNG to the output file before
// the requester hears its path. On the desktop the system's file chooser opens with the request, and a
// picture dropped onto the window answers it too; scripts answer through the game driver ("pick PATH").
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"

namespace game {

class GalleryPicker : public engine::Component {
public:
    struct Request {
        std::string title;
        std::filesystem::path output;
        int maxSize = 1024;
    };
    using Done = std::function<void(const std::string& path)>;

    // Picture files larger than this are refused before they are read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

    // A later request replaces an open one.
    void Open(Request request, Done done);
    bool IsOpen() const { return static_cast<bool>(done_); }
    const Request& Pending() const { return request_; }
    // Throws std::runtime_error (no request open) or the decoder's errors for a file that is not a
    // usable picture; the request then stays open, as a player may choose again.
    void Answer(const std::filesystem::path& chosen);
    // The player closed the gallery without choosing.
    void Cancel();

    void OnDestroy() override { endChoice(); }

private:
    // A file from the system's chooser or dropped onto the window; nothing: the chooser was closed.
    void offered(const std::optional<std::string>& file);
    void endChoice();

    Request request_;
    Done done_;
    int choice_ = 0;
};

} // namespace game
