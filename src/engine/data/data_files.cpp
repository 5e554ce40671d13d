/*
 * Indexes the YAML files of the data folders up front, but parses each one and works in what it
 * extends only when asked. `KindOf` tells from a file's top-level keys what it holds, and
 * `BlueprintAt` and `AssetAt` check that before they build anything. Documents and blueprints are
 * kept once made, while an asset is expanded anew on each call. These methods call each other with
 * `mutex_` held, so it must allow the same thread to lock it again.
 */
#include "engine/data/data_files.h"

#include <fstream>
#include <sstream>

#include "engine/data/asset.h"
#include "engine/scene/scope_guard.h"

namespace kelvarra {
namespace {

constexpr int kDeepestNesting = 32;

Node FilePart(const Node& path) {
    // `items/sword#iron` gives `items/sword`. Without a `#`, `find` returns `npos` and the whole
    // path is kept.
    return path.WithText(path.Text().substr(0, path.Text().find('#')));
}

}  // namespace

DataFiles::DataFiles(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        if (!is_directory(folder)) throw DataError(folder.string(), "expected a folder of assets");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".yaml") continue;
            // A file `ui/menu.yaml` inside the folder is known as `ui/menu`, with forward slashes
            // on every platform.
            const std::string path = entry.path().lexically_relative(folder).replace_extension().generic_string();
            // `try_emplace` leaves an existing entry alone, which is what lets the earlier folder
            // win.
            files_.try_emplace(path, File{entry.path()});
        }
    }
}

/// Counts one more file being worked into another, to catch one that leads back to itself.
auto DataFiles::Descend(const Node& path) {
    // Depth stands in for a record of visited files, so a chain without a loop is refused as well
    // once it needs a 33rd level.
    if (depth_ == kDeepestNesting) path.Reject("a file that does not extend or use itself");
    ++depth_;
    // The caller has to keep the result in a variable for as long as it works on the file, since
    // the count drops when the guard goes.
    return ScopeGuard([this] { --depth_; });
}

std::vector<std::string> DataFiles::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : files_) paths.push_back(path);
    return paths;
}

DataFiles::File& DataFiles::FileAt(const Node& path) {
    const auto found = files_.find(path.Text());
    if (found == files_.end()) path.Reject("the path of a file among the assets");
    return found->second;
}

const Node& DataFiles::Document(const Node& path) {
    const std::scoped_lock lock(mutex_);
    File& file = FileAt(path);
    if (!file.document) {
        std::ifstream stream(file.location);
        if (!stream) throw DataError(file.location.string(), "expected a readable file");
        std::ostringstream text;
        text << stream.rdbuf();
        const Node document = Node::Parse(text.str(), file.location.string());
        if (!document.IsMap()) document.Reject("a scene, a template or an asset");
        file.document = document;
    }
    return *file.document;
}

FileKind DataFiles::KindOf(const Node& path) {
    const std::scoped_lock lock(mutex_);
    const Node& document = Document(FilePart(path));
    // The first telling key decides. If there is none, the file is of the same kind as the one it
    // extends, or a template if it extends nothing.
    for (const auto& [key, value] : document.Entries()) {
        const TypeInfo* type = TypeInfo::Named(key.Text());
        if (key.Is("assets") || (type && type->IsA(TypeOf<Asset>()))) return FileKind::Assets;
        if (key.Is("objects")) return FileKind::Scene;
    }
    const auto nested = Descend(path);
    return document["extends"].IsNull() ? FileKind::Template : KindOf(document["extends"]);
}

void DataFiles::ExpectKind(const Node& path, FileKind kind) {
    if (KindOf(path) == kind) return;
    path.Reject(kind == FileKind::Scene ? "a scene" : kind == FileKind::Template ? "a template" : "a data asset");
}

const Blueprint& DataFiles::BlueprintAt(const Node& path, FileKind kind) {
    const std::scoped_lock lock(mutex_);
    ExpectKind(path, kind);
    File& file = FileAt(path);
    if (!file.blueprint) {
        const auto nested = Descend(path);
        const Node& document = Document(path);
        if (!document["use"].IsNull()) document["use"].Fail("expected \"extends\" at the top of a file");
        Blueprint blueprint = document["extends"].IsNull() ? Blueprint() : BlueprintAt(document["extends"], kind);
        const Node stem = document.WithText(file.location.stem().string());
        // The file's stem is applied as a name between the two layers: it replaces an inherited
        // name, and a `name` in the document itself still replaces the stem.
        blueprint.Apply(document.WithEntries({{document.WithText("name"), stem}}), *this);
        blueprint.Apply(document, *this);
        // Stored only when complete, so a failure on the way leaves nothing half-built to be found
        // by the next call.
        file.blueprint = std::move(blueprint);
    }
    return *file.blueprint;
}

Node DataFiles::AssetAt(const Node& path) {
    const std::scoped_lock lock(mutex_);
    ExpectKind(path, FileKind::Assets);
    const auto nested = Descend(path);
    const Node& document = Document(FilePart(path));
    const size_t hash = path.Text().find('#');
    const bool isCollection = !document["assets"].IsNull();
    // A file with `assets` needs a `#entry` in the path and any other file must not have one. Both
    // mismatches end here.
    if (isCollection != (hash != std::string::npos)) path.Reject(isCollection ? "file#entry" : "a path without #");
    if (!isCollection) return ExpandAsset(document);

    if (document.Entries().size() > 1) document.Fail("expected nothing beside \"assets\"");
    const Node& entry = document["assets"][path.Text().substr(hash + 1)];
    if (entry.IsNull()) path.Reject("an entry that the file has");
    return ExpandAsset(entry);
}

Node DataFiles::ExpandAsset(const Node& written) {
    std::vector<Node::Entry> kinds = written.Entries();
    std::erase_if(kinds, [](const Node::Entry& entry) { return entry.key.Is("extends") || entry.key.Is("abstract"); });
    // With `extends` and `abstract` set aside, the one key left is the asset's type and its value
    // holds the fields.
    if (kinds.size() != 1) written.Fail("expected one kind of asset with its fields");
    const auto& [kind, fields] = kinds.front();
    // `AssetAt` returns a map with a single entry, so `front` holds the base's fields, with those
    // of its own bases already merged in.
    const Node inherited = written["extends"].IsNull() ? Node() : AssetAt(written["extends"]).Entries().front().value;
    return written.WithEntries({{kind, inherited.MergedWith(kind.WithEntries(fields.Entries()))}});
}

}  // namespace kelvarra
