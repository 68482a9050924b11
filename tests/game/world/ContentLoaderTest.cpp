// Broken content stops start-up with a message naming file, entry and field. Each case breaks one
// thing in an otherwise good copy of the shipped content.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/world/ContentError.h"
#include "game/world/ContentLoader.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using nlohmann::json;

// A shipped file that does not parse throws here, before a case has changed anything, so the
// failure is not mistaken for a loader message.
json ShippedJson(const char* name) {
    return json::parse(engine::files::AssetReader::Content().ReadText(name));
}

// An editable copy of the three content files in memory. Cases change the JSON values directly,
// and nothing reaches the disk until WriteTo is called, so the shipped files stay as they are.
struct ContentFiles {
    json jobs = ShippedJson("jobs.json");
    json trucks = ShippedJson("trucks.json");
    json upgrades = ShippedJson("upgrades.json");
    // Needed for text that a JSON value cannot hold, such as a list that is cut off, and handy for
    // one nested 5000 levels deep. An entry here replaces the whole file.
    std::map<std::string, std::string> raw; // file name → text written instead of the JSON above
    std::set<std::string> missing;

    void WriteTo(const std::filesystem::path& dir) const {
        Write(dir, "jobs.json", jobs);
        Write(dir, "trucks.json", trucks);
        Write(dir, "upgrades.json", upgrades);
    }

private:
    void Write(const std::filesystem::path& dir, const std::string& name, const json& value) const {
        // Checked before raw, so a file listed in both is left out altogether.
        if (missing.contains(name)) return;
        auto it = raw.find(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the loader finds the complete file.
        std::ofstream(dir / name) << (it != raw.end() ? it->second : value.dump(1));
    }
};

// Writes the files to a directory of their own, loads them and turns the outcome into text, so
// that a success and a failure can be compared in the same way.
std::string LoadError(const ContentFiles& files) {
    test::TempDir dir;
    files.WriteTo(dir.path());
    // Only ContentError becomes a message. An exception of another type leaves this function and
    // fails the running test, so the loader has to wrap parser and file errors itself.
    try {
        LoadContent(engine::files::AssetReader(dir.path()));
    } catch (const ContentError& e) {
        return e.what();
    }
    // Differs from every message expected in the tables, so a break that the loader accepts shows
    // up as a mismatch.
    return "(loaded without error)";
}

// The baseline for the cases below: parsing the shipped content and writing it out again must not
// cause an error by itself. If this fails, look here before looking at single cases.
TEST(ContentLoader, LoadsAnUnbrokenCopy) {
    EXPECT_EQ(LoadError(ContentFiles{}), "(loaded without error)");
}

// One deliberate break. The text in what only labels a failure, breakIt edits a fresh copy, and
// message is the full text that the loader must report.
struct BrokenCase {
    const char* what;
    std::function<void(ContentFiles&)> breakIt;
    std::string message;
    // Set where the message continues after its fixed beginning with details not pinned down here,
    // as after "not valid JSON: ".
    bool prefixOnly = false;
};

// Indexes in the messages count from 0 and equal those used in the edit: changing
// jobs["Pakistan"][12] must report "Pakistan job 12". The reward 18446744073709551615 is the
// largest unsigned 64-bit number; read as signed it would turn into -1, so the expected text makes
// sure that the range check and the message keep the full value. The lambdas touch content only
// when they run, so building this table reads no files.
const BrokenCase kJobCases[] = {
    {"misspelt cargo", [](auto& f) { f.jobs["Pakistan"][12]["cargo"] = "Suger"; },
     "content/jobs.json: Pakistan job 12: unknown cargo 'Suger'"},
    {"cargo in another case", [](auto& f) { f.jobs["China"][0]["cargo"] = "sugar"; },
     "content/jobs.json: China job 0: unknown cargo 'sugar'"},
    {"control character quoted", [](auto& f) { f.jobs["Iran"][1]["cargo"] = "Su\ng"; },
     "content/jobs.json: Iran job 1: unknown cargo 'Su\\x0ag'"},
    {"one job short", [](auto& f) { f.jobs["Egypt"].erase(25); },
     "content/jobs.json: Egypt: expected 26 jobs, found 25"},
    {"unknown country",
     [](auto& f) {
         // Renames the key by copying the list and then erasing the old entry. That leaves Egypt
         // missing as well, so the expected message also fixes the order: an unknown country is
         // reported before a missing one.
         f.jobs["Egyp"] = f.jobs["Egypt"];
         f.jobs.erase("Egypt");
     },
     "content/jobs.json: unknown country 'Egyp'"},
    {"missing country", [](auto& f) { f.jobs.erase("India"); }, "content/jobs.json: missing country 'India'"},
    {"country not a list", [](auto& f) { f.jobs["Russia"] = 3; },
     "content/jobs.json: Russia: must be a list of jobs"},
    {"job not an object", [](auto& f) { f.jobs["Turkey"][4] = "job"; },
     "content/jobs.json: Turkey job 4: must be an object, not string"},
    {"reward as text", [](auto& f) { f.jobs["India"][3]["reward"] = "900"; },
     "content/jobs.json: India job 3: field 'reward' must be a whole number"},
    {"reward with decimals", [](auto& f) { f.jobs["India"][3]["reward"] = 900.5; },
     "content/jobs.json: India job 3: field 'reward' must be a whole number"},
    {"reward of nothing", [](auto& f) { f.jobs["India"][3]["reward"] = 0; },
     "content/jobs.json: India job 3: field 'reward' must be between 1 and 100000, not 0"},
    {"reward beyond 64 bits signed", [](auto& f) { f.jobs["India"][3]["reward"] = 18446744073709551615u; },
     "content/jobs.json: India job 3: field 'reward' must be between 1 and 100000, not 18446744073709551615"},
    {"start outside its list", [](auto& f) { f.jobs["Pakistan"][2]["from"] = "India"; },
     "content/jobs.json: Pakistan job 2: field 'from' is 'India', but the job is in the list of Pakistan"},
    {"destination is the start", [](auto& f) { f.jobs["Europe"][7]["to"] = "Europe"; },
     "content/jobs.json: Europe job 7: field 'to' is the start country itself"},
    {"delivery point elsewhere",
     [](auto& f) {
         // Both fields are set, so the case does not depend on what job 7 ships with. Egypt is a
         // valid destination from Europe and IranFinalPoint1 is a real delivery point, which
         // leaves the mismatch between the two as the error.
         f.jobs["Europe"][7]["to"] = "Egypt";
         f.jobs["Europe"][7]["finalPoint"] = "IranFinalPoint1";
     },
     "content/jobs.json: Europe job 7: delivery point 'IranFinalPoint1' is not in Egypt"},
    {"distance not the table's",
     [](auto& f) {
         // Fixes the route to Russia and China, whose table distance is "8200 KM", and gives the
         // job a delivery point that fits. Only the altered distance text is then left to complain
         // about.
         f.jobs["Russia"][5]["to"] = "China";
         f.jobs["Russia"][5]["finalPoint"] = "ChinaFinalPoint1";
         f.jobs["Russia"][5]["distanceText"] = "8200.1 KM";
     },
     "content/jobs.json: Russia job 5: field 'distanceText' is '8200.1 KM', but the distance table has '8200 "
     "KM'"},
    {"unknown slot", [](auto& f) { f.jobs["Iran"][0]["slot"] = "G3S1"; },
     "content/jobs.json: Iran job 0: unknown starting slot 'G3S1'"},
    {"missing field", [](auto& f) { f.jobs["SaudiArabia"][9].erase("slot"); },
     "content/jobs.json: SaudiArabia job 9: missing field 'slot'"},
    {"misspelt field", [](auto& f) { f.jobs["SaudiArabia"][9]["titel"] = "X"; },
     "content/jobs.json: SaudiArabia job 9: unknown field 'titel'"},
    {"empty title", [](auto& f) { f.jobs["Egypt"][0]["title"] = ""; },
     "content/jobs.json: Egypt job 0: field 'title' must not be empty"},
    {"not JSON", [](auto& f) { f.raw["jobs.json"] = "{\"Pakistan\": ["; },
     "content/jobs.json: not valid JSON: ", true},
    {"empty file", [](auto& f) { f.raw["jobs.json"] = ""; }, "content/jobs.json: not valid JSON: ", true},
    {"nested too deep", [](auto& f) { f.raw["jobs.json"] = std::string(5000, '[') + std::string(5000, ']'); },
     "content/jobs.json: nested deeper than 16 levels"},
    {"top level not an object", [](auto& f) { f.jobs = json::array(); },
     "content/jobs.json: must be an object of countries"},
};

// Indexes count from 0 here too, so erase(14) removes the last of 15 trucks. For a repeated name
// the later entry is blamed: truck 4 receives the name of truck 1, and the message names truck 4.
// The "Tyre" case keeps "Tire" in place, so no slot is missing and the unknown one is the only
// error.
const BrokenCase kTruckAndUpgradeCases[] = {
    {"one truck short", [](auto& f) { f.trucks["trucks"].erase(14); },
     "content/trucks.json: expected 15 trucks, found 14"},
    {"first truck not owned", [](auto& f) { f.trucks["trucks"][0]["ownedAtStart"] = false; },
     "content/trucks.json: truck 0: field 'ownedAtStart' must be true: a new game drives truck 0"},
    {"camera below the road",
     [](auto& f) { f.trucks["trucks"][3]["camera"]["closeWithTrailer"]["height"] = -1; },
     "content/trucks.json: truck 3: camera: closeWithTrailer: field 'height' must be between 0 and 50, not "
     "-1"},
    {"speed as text", [](auto& f) { f.trucks["trucks"][2]["topSpeed"] = "fast"; },
     "content/trucks.json: truck 2: field 'topSpeed' must be a number"},
    {"owned flag as text", [](auto& f) { f.trucks["trucks"][5]["ownedAtStart"] = "No"; },
     "content/trucks.json: truck 5: field 'ownedAtStart' must be true or false"},
    {"two trucks of one name", [](auto& f) { f.trucks["trucks"][4]["name"] = f.trucks["trucks"][1]["name"]; },
     "content/trucks.json: truck 4: name 'Wren Courier' is used by an earlier truck"},
    {"trucks missing", [](auto& f) { f.trucks = json::object(); },
     "content/trucks.json: missing field 'trucks'"},
    {"file missing", [](auto& f) { f.missing.insert("trucks.json"); },
     "content/trucks.json: cannot be read: ", true},
    {"first tire not free", [](auto& f) { f.upgrades["slots"]["Tire"][0]["price"] = 50; },
     "content/upgrades.json: Tire item 0: field 'price' must be 0: this item is unlocked from the start"},
    {"first paint not free", [](auto& f) { f.upgrades["slots"]["Paint"][0]["price"] = 1; },
     "content/upgrades.json: Paint item 0: field 'price' must be 0: this item is unlocked from the start"},
    {"missing slot", [](auto& f) { f.upgrades["slots"].erase("Horn"); },
     "content/upgrades.json: missing slot 'Horn'"},
    {"unknown slot", [](auto& f) { f.upgrades["slots"]["Tyre"] = f.upgrades["slots"]["Tire"]; },
     "content/upgrades.json: unknown slot 'Tyre'"},
    {"slot without items", [](auto& f) { f.upgrades["slots"]["Exhaust"] = json::array(); },
     "content/upgrades.json: Exhaust: must have 1 to 32 items, found 0"},
    {"negative price", [](auto& f) { f.upgrades["slots"]["Horn"][2]["price"] = -5; },
     "content/upgrades.json: Horn item 2: field 'price' must be between 0 and 1000000, not -5"},
    {"two items of one name", [](auto& f) { f.upgrades["slots"]["Antena"][1]["name"] = "Short Antenna"; },
     "content/upgrades.json: Antena item 1: name 'Short Antenna' is used by an earlier item"},
    {"missing starting gold", [](auto& f) { f.upgrades.erase("startingGold"); },
     "content/upgrades.json: missing field 'startingGold'"},
    {"misspelt top-level field", [](auto& f) { f.upgrades["refilPrice"] = 100; },
     "content/upgrades.json: unknown field 'refilPrice'"},
};

// Runs the cases from begin up to, but not including, end. EXPECT is used instead of ASSERT, so
// one wrong message does not hide the results of the cases after it.
void ExpectMessages(const BrokenCase* begin, const BrokenCase* end) {
    for (auto c = begin; c != end; ++c) {
        // Built anew for each case; a shared copy would carry the earlier breaks along, and the
        // loader would report one of those instead.
        ContentFiles files;
        c->breakIt(files);
        auto message = LoadError(files);
        if (c->prefixOnly)
            EXPECT_TRUE(message.starts_with(c->message)) << c->what << ": " << message;
        else
            EXPECT_EQ(message, c->message) << c->what;
    }
}

// The range is taken from the array itself, so a row added to the table is tested without a count
// to update.
TEST(ContentLoader, BrokenJobsNameFileEntryAndField) {
    ExpectMessages(std::begin(kJobCases), std::end(kJobCases));
}

TEST(ContentLoader, BrokenTrucksAndUpgradesNameFileEntryAndField) {
    ExpectMessages(std::begin(kTruckAndUpgradeCases), std::end(kTruckAndUpgradeCases));
}

} // namespace
} // namespace game
