#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/json.h"

namespace kelvarra {

class SaveFolder;

/// A file in the cloud folder that holds one JSON object.
class JsonFile {
public:
    /// The file counts as unreadable unless `isMember` accepts the value of each of its members, which `members`
    /// describes to the player: "whole numbers and texts".
    JsonFile(std::filesystem::path path, SaveFolder& folder, bool (*isMember)(const Json&), std::string members)
        : path_(std::move(path)), folder_(folder), isMember_(isMember), members_(std::move(members)) {}

    /// The empty object when the file is missing. Throws StorageError when it is unreadable.
    Json Read() const;
    /// Like `Read`, but an unreadable file is moved aside, `substitute` takes its place and the player is told.
    Json ReadOrRepair(const Json& substitute);
    /// Throws StorageError, leaving the old file whole.
    void Write(const Json& object);

private:
    std::filesystem::path path_;
    SaveFolder& folder_;
    bool (*isMember_)(const Json&);
    std::string members_;
};

}  // namespace kelvarra
