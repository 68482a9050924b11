// dravenko-save: looks at, checks and writes game record files.
//   dravenko-save show [--brief] FILE   the record as JSON (pictures in base64, or size and SHA-256)
//   dravenko-save check FILE            exit 0 when FILE is a valid record, 1 with the reason if not
//   dravenko-save write FILE            JSON from standard input → FILE, replaced atomically
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/save/RecordJson.h"
#include "game/state/RecordFile.h"

namespace {

constexpr std::string_view kUsage = "usage: dravenko-save show [--brief] FILE | check FILE | write FILE\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

int Show(const std::string& file, bool brief) {
    auto record = game::RecordFile::ReadFile(file);
    auto form = brief ? app::save::PictureForm::Digest : app::save::PictureForm::Base64;
    std::cout << app::save::RecordToJson(record, form).dump(2) << '\n';
    return 0;
}

int Check(const std::string& file) {
    game::RecordFile::ReadFile(file);
    std::cout << file << ": valid record\n";
    return 0;
}

int Write(const std::string& file) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(std::cin);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::invalid_argument(std::string("standard input is not JSON: ") + e.what());
    }
    game::RecordFile::WriteFile(file, app::save::RecordFromJson(json));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        const auto& command = args.at(0);
        if (command == "show" && args.size() == 2) return Show(args.at(1), false);
        if (command == "show" && args.size() == 3 && args.at(1) == "--brief") return Show(args.at(2), true);
        if (command == "check" && args.size() == 2) return Check(args.at(1));
        if (command == "write" && args.size() == 2) return Write(args.at(1));
        return Usage();
    } catch (const std::exception& e) {
        std::cerr << "dravenko-save: " << e.what() << '\n';
        return 1;
    }
}
