/*
 * Reads the hints for a level from a YAML file named after its scene. The Describe functions tie
 * the file's keys to the fields, and ForCurrentScene finds the file and hands its text to the
 * reader.
 */
#include "playtest/pilot/hints.h"

#include <fstream>

#include "engine/data/schema.h"
#include "engine/scene/scenes.h"

namespace kelvarra {

void Hints::Step::Describe(Schema<Step>& type) {
    type.Field("go", &Step::go);
    type.Field("touch", &Step::touch);
    type.Field("attack", &Step::attack);
    type.Field("push", &Step::push);
    type.Field("grow", &Step::grow);
    type.Field("to", &Step::to);
    type.Field("within", &Step::within).Above(0);
    type.Field("until", &Step::until);
    type.Field("unless", &Step::unless);
    type.Field("seconds", &Step::seconds).Above(0);
}

void Hints::Danger::Describe(Schema<Danger>& type) {
    type.Field("name", &Danger::name).Required();
    type.Field("distance", &Danger::distance);
}

// Both names are required only within a lure that is written down; Hints::Describe does not
// require the lure itself.
void Hints::Lure::Describe(Schema<Lure>& type) {
    type.Field("target", &Lure::target).Required();
    type.Field("onto", &Lure::onto).Required();
    type.Field("reach", &Lure::reach).Above(0);
}

void Hints::Describe(Schema<Hints>& type) {
    type.Field("route", &Hints::route);
    type.Field("targets", &Hints::targets);
    type.Field("strike", &Hints::strike);
    type.Field("avoid", &Hints::avoid);
    type.Field("lure", &Hints::lure);
    type.Field("ignore", &Hints::ignore);
    type.Field("rest", &Hints::rest);
    type.Field("hurry", &Hints::hurry);
}

Hints Hints::ForCurrentScene() {
    const std::filesystem::path folder = AssetFolders::Shipped().data.back().parent_path() / "tests/scenarios/hints";
    // The suffix is added to the whole file name, extension included: `reef.scene` looks for
    // `reef.scene.yaml`. Scenes with the same file name in different folders share their hints.
    const std::filesystem::path file = (folder / std::filesystem::path(Scenes::Current().path).filename()) += ".yaml";
    std::ifstream stream(file);
    if (!stream) return {};
    return Reader().Read<Hints>(Node::Parse({std::istreambuf_iterator(stream), {}}, file.string()));
}

}  // namespace kelvarra
