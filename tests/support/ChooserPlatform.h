#pragma once
// Stands in for the desktop: records the picture chooser's opening and closing and lets a test answer it.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace test {

class ChooserPlatform : public engine::platform::Platform {
public:
    std::vector<std::string> opened;
    int closed = 0;
    void CloseChooser(const std::optional<std::string>& file) { chooserClosed(file); }

protected:
    void systemOpenAddress(const std::string&) override {}
    void systemKeepScreenAwake(bool) override {}
    void systemChoosePicture(const std::string& title) override { opened.push_back(title); }
    void systemEndPictureChoice() override { ++closed; }
};

} // namespace test
