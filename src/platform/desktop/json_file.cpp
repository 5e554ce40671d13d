/*
 * Reads, checks and replaces a JSON file as a whole, so a single member of the wrong kind makes
 * all of it unreadable.
 */
#include "platform/desktop/json_file.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "platform/storage/files.h"
#include "platform/storage/save_folder.h"

namespace kelvarra {

Json JsonFile::Read() const {
    std::error_code error;
    // A failed lookup is not taken for a missing file, as an empty object would then hide the
    // values it holds.
    if (!std::filesystem::exists(path_, error) && !error) return Json::object();
    if (std::filesystem::is_regular_file(path_, error)) {
        Json object = Json::parse(std::ifstream(path_), nullptr, false);
        if (object.is_object() && std::all_of(object.begin(), object.end(), isMember_)) return object;
    }
    throw StorageError(fmt::format("The cloud file {} could not be read: it should hold a JSON object of {}.",
                                   path_.filename().string(), members_));
}

Json JsonFile::ReadOrRepair(const Json& substitute) {
    try {
        return Read();
    } catch (const StorageError& error) {
        // Moving comes first, since `Write` puts the substitute at the same path.
        MoveAside(path_);
        folder_.Report(fmt::format("{} It was set aside.", error.what()));
        Write(substitute);
        return substitute;
    }
}

void JsonFile::Write(const Json& object) {
    ReplaceFile(path_, ToText(object));
}

}  // namespace kelvarra
