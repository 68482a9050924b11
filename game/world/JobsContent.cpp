// content/jobs.json: {"<country>": [job, ...]} for the nine countries, each list as long as the
// country's job count.
#include <fmt/format.h>

#include "game/world/ContentEntry.h"
#include "game/world/ContentError.h"
#include "game/world/ContentLoader.h"
#include "game/world/Distances.h"

namespace game {

namespace {
constexpr std::string_view kFileName = "jobs.json";
constexpr std::int32_t kMaxReward = 100000;
constexpr std::size_t kMaxTextLength = 60;

// Reads a member name and turns it into the enum value through the parse function passed in; what
// is only the wording for the error message. The dereference at the end relies on Fail not
// returning for an unknown name.
template <typename Enum, typename Parse>
Enum ParseMember(ContentEntry& entry, std::string_view field, std::string_view what, Parse parse) {
    auto name = entry.Text(field, kMaxTextLength);
    auto value = parse(name);
    if (!value) entry.Fail(fmt::format("unknown {} {}", what, Quoted(name)));
    return *value;
}

// Reads start, destination and delivery point in that order, because each check needs the value
// before it: the destination is compared with the start country, and the delivery point is looked
// up in the destination.
void ReadRoute(ContentEntry& entry, std::string_view country, JobRecord& job) {
    job.fromCountry = ParseMember<FromCountry>(entry, "from", "country", ParseFromCountry);
    // The start country is stated twice, by the list and by the job, and both must agree: a job
    // with from "China" in the list of India is rejected.
    if (MemberName(job.fromCountry) != country)
        entry.Fail(fmt::format("field 'from' is {}, but the job is in the list of {}",
                               Quoted(*MemberName(job.fromCountry)), country));
    job.toCountry = ParseMember<ToCountry>(entry, "to", "country", ParseToCountry);
    // Compared by name because FromCountry and ToCountry are separate enum types.
    if (MemberName(job.toCountry) == country) entry.Fail("field 'to' is the start country itself");
    job.finalPoint = ParseMember<FinalPoint>(entry, "finalPoint", "delivery point", ParseFinalPoint);
    if (!IsFinalPointOf(job.finalPoint, *MemberName(job.toCountry)))
        entry.Fail(fmt::format("delivery point {} is not in {}", Quoted(*MemberName(job.finalPoint)),
                               *MemberName(job.toCountry)));
}

// Needs job.details to hold the route already, since the distance text is checked against the two
// countries stored there.
void ReadButtonTexts(ContentEntry& entry, CatalogueJob& job) {
    job.title = entry.Text("title", kMaxTextLength);
    job.fromText = entry.Text("fromText", kMaxTextLength);
    job.toText = entry.Text("toText", kMaxTextLength);
    job.distanceText = entry.Text("distanceText", kMaxTextLength);
    // ReadRoute has made sure that these are two different countries, so a distance is expected
    // for the pair and is dereferenced without a test.
    auto expected =
        Distances::Between(*MemberName(job.details.fromCountry), *MemberName(job.details.toCountry));
    // An exact text comparison: another spacing or unit spelling fails even when the number is the
    // same.
    if (job.distanceText != *expected)
        entry.Fail(fmt::format("field 'distanceText' is {}, but the distance table has {}",
                               Quoted(job.distanceText), Quoted(*expected)));
}

CatalogueJob ReadJob(const std::string& file, std::string_view country, std::size_t index,
                     const nlohmann::json& value) {
    // The index in error messages counts from 0, so "India job 0" is the first entry of India's
    // list.
    ContentEntry entry(file, fmt::format("{} job {}", country, index), value);
    CatalogueJob job;
    job.details.ThisJobReward = entry.Int("reward", 1, kMaxReward);
    ReadRoute(entry, country, job.details);
    job.details.ThisJobCargo = ParseMember<JobCargo>(entry, "cargo", "cargo", ParseJobCargo);
    job.details.truckAndTrailerPosition =
        ParseMember<TruckAndTrailerPosition>(entry, "slot", "starting slot", ParseTruckAndTrailerPosition);
    ReadButtonTexts(entry, job);
    entry.Finish();
    return job;
}

// Rejects keys that are not countries, while ReadCountry rejects countries without a key; together
// they make the file hold exactly the known countries.
void CheckCountryNames(const std::string& file, const nlohmann::json& root) {
    if (!root.is_object()) throw ContentError(fmt::format("{}: must be an object of countries", file));
    for (const auto& [key, value] : root.items())
        if (!countries::IsCountry(key))
            throw ContentError(fmt::format("{}: unknown country {}", file, Quoted(key)));
}

std::vector<CatalogueJob> ReadCountry(const std::string& file, const nlohmann::json& root,
                                      std::string_view country) {
    auto it = root.find(country);
    if (it == root.end()) throw ContentError(fmt::format("{}: missing country '{}'", file, country));
    const auto& list = *it;
    if (!list.is_array()) throw ContentError(fmt::format("{}: {}: must be a list of jobs", file, country));
    // The list must match JobCount exactly; a shorter or longer one fails before any of its jobs
    // is read.
    auto expected = static_cast<std::size_t>(countries::JobCount(country));
    if (list.size() != expected)
        throw ContentError(
            fmt::format("{}: {}: expected {} jobs, found {}", file, country, expected, list.size()));
    std::vector<CatalogueJob> jobs;
    for (std::size_t i = 0; i < list.size(); ++i)
        jobs.push_back(ReadJob(file, country, i, list.at(i)));
    return jobs;
}
} // namespace

// The result follows countries::kRecordOrder and not the order of keys in the file: element i
// holds the jobs of kRecordOrder.at(i). The first error throws, so a caller gets the whole
// catalogue or nothing.
std::array<std::vector<CatalogueJob>, countries::kCount> ParseJobs(std::string_view text) {
    auto file = ContentFileLabel(kFileName);
    auto root = ParseContentJson(file, text);
    CheckCountryNames(file, root);
    std::array<std::vector<CatalogueJob>, countries::kCount> jobs;
    for (std::size_t i = 0; i < countries::kCount; ++i)
        jobs.at(i) = ReadCountry(file, root, countries::kRecordOrder.at(i));
    return jobs;
}

} // namespace game
