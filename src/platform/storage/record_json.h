#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/record.h"

namespace kelvarra {

/// Records as JSON objects whose members are named after the columns. Reading skips unknown members, leaves absent
/// and null ones at their default, and throws StorageError for bad JSON or a value of the wrong type.
class RecordJson {
public:
    template <class R>
    static std::string Write(const R& record) {
        return WriteRow(RecordType<R>::Get().Layout(), RecordType<R>::Get().ToRow(record));
    }

    template <class R>
    static std::string WriteArray(const std::vector<R>& records) {
        std::string text = "[";
        for (const R& record : records) text += (text.size() > 1 ? "," : "") + Write(record);
        return text + "]";
    }

    template <class R>
    static R Read(std::string_view text) {
        return RecordType<R>::Get().FromRow(ReadRow(RecordType<R>::Get().Layout(), text));
    }

    template <class R>
    static std::vector<R> ReadArray(std::string_view text) {
        return RecordType<R>::Get().FromRows(ReadRows(RecordType<R>::Get().Layout(), text));
    }

private:
    static std::string WriteRow(const RecordLayout& layout, const Row& row);
    static Row ReadRow(const RecordLayout& layout, std::string_view text);
    static std::vector<Row> ReadRows(const RecordLayout& layout, std::string_view text);
};

}  // namespace kelvarra
