#pragma once
// Remote settings of the game: built-in defaults, the values fetched from the server (here the file
// remote_config.json in the data directory) and the active ones. A fetch only stores what it read;
// the values take effect when activated, as with a real remote configuration service.
//
// The file holds one JSON object of settings whose values are true/false, numbers or strings. A bad
// file is reported in the engine log (file and key) and the fetch fails, leaving the values as they
// were. A missing file means the server has no values: the defaults apply.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kits::analytics {

class RemoteConfig {
public:
    static constexpr std::string_view kFileName = "remote_config.json";
    using Values = std::map<std::string, nlohmann::json, std::less<>>;

    explicit RemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    // Reads the file; false, with the reason in `error`, when it is bad.
    bool Fetch(std::string& error);
    // The last fetched values become the active ones.
    void Activate() { active_ = fetched_; }
    // The active value, else the default; false when neither is a boolean.
    bool GetBool(std::string_view key) const;
    // The file differs from what the last fetch saw (appeared, went, or was rewritten).
    bool ChangedSinceFetch() const;

    // Reads the file's text; nothing, with one line per problem, when it is bad.
    static std::optional<Values> Parse(std::string_view text, std::string_view fileName,
                                       std::vector<std::string>& problems);

private:
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type modified{};
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp stamp() const;

    std::filesystem::path file_;
    Values defaults_, fetched_, active_;
    std::optional<Stamp> fetchedStamp_;
};

} // namespace kits::analytics
