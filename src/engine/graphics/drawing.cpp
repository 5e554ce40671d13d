/*
 * Turns the JSON that the asset build writes for a drawing into a Drawing, once per path. Load
 * looks in its cache and, on a miss, has ReadDrawing parse the file while ReadPart fills in the
 * whole and then each part. Pictures are only named by file here, not opened. A missing file and
 * malformed JSON both reach the caller as ArtError.
 */
#include "engine/graphics/drawing.h"

#include <fstream>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/asset_folders.h"

namespace kelvarra {
namespace {

using Json = nlohmann::json;

Vec2 ReadPoint(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Serves the drawing's root object as well as its parts, since both carry the same keys. Keys read
// with `at` are required and throw when absent; the others fall back to defaults.
Drawing::Part ReadPart(const Json& json, const std::string& file) {
    Drawing::Part part;
    part.name = json.value("name", "");
    part.picture = {.pixels = ReadPoint(json.at("pixels")), .repeats = json.value("tile", false), .file = file};
    part.bounds = {ReadPoint(json.at("min")), ReadPoint(json.at("max"))};
    if (json.contains("pivot")) part.pivot = ReadPoint(json["pivot"]);
    part.parent = json.value("parent", Drawing::kNoPart);
    part.hidden = json.value("hidden", false);
    for (const Json& joint : json.at("bones")) part.joints.push_back(ReadPoint(joint));
    return part;
}

Drawing ReadDrawing(std::string_view path) try {
    const std::string stem = AssetFolders::Shipped().built / "art" / path;
    std::ifstream file(stem + ".json");
    if (!file) throw ArtError(fmt::format("no drawing \"{0}\": art/{0}.svg is missing or has not been built", path));
    const Json json = Json::parse(file);
    const auto slice = json.at("slice").get<std::array<float, 4>>();

    Drawing drawing{.path = std::string(path),
                    .whole = ReadPart(json, stem + ".png"),
                    .unitsPerWorldUnit = json.at("unitsPerWorldUnit").get<float>(),
                    .slice = {slice[0], slice[1], slice[2], slice[3]}};
    for (const Json& part : json.at("parts")) {
        // A part "fin" of a drawing with the stem "art/fish" gets the file "art/fish#fin.png".
        drawing.parts.push_back(ReadPart(part, fmt::format("{}#{}.png", stem, part.at("name").get<std::string>())));
    }
    return drawing;
} catch (const Json::exception& error) {
    throw ArtError(fmt::format("the built drawing \"{}\" is damaged: {}", path, error.what()));
}

}  // namespace

// Entries are never removed and a map's nodes do not move, so the returned reference stays valid.
// If reading throws, nothing is stored and the next call tries again.
const Drawing& Drawing::Load(std::string_view path) {
    static std::map<std::string, Drawing, std::less<>> loaded;
    const auto found = loaded.find(path);
    return found != loaded.end() ? found->second : loaded.emplace(path, ReadDrawing(path)).first->second;
}

int Drawing::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? kNoPart : static_cast<int>(found - parts.begin());
}

}  // namespace kelvarra
