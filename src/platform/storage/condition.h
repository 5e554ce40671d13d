#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/record.h"

namespace kelvarra {

/// A test of the rows of `R`: SQL text that holds only column names, and the values to bind to it.
/// The default one holds for every row.
template <class R>
struct Condition {
    std::string sql = "1";
    std::vector<Cell> values;

    Condition operator&&(const Condition& other) const { return Joined(" and ", other); }
    Condition operator||(const Condition& other) const { return Joined(" or ", other); }
    Condition operator!() const { return {"not (" + sql + ")", values}; }

private:
    Condition Joined(const char* word, const Condition& other) const {
        Condition both{"(" + sql + word + other.sql + ")", values};
        both.values.insert(both.values.end(), other.values.begin(), other.values.end());
        return both;
    }
};

/// A column to compare: `Where(&Pet::name) == name && Where(&Pet::age) > 2`.
template <class R, class T>
class Where {
public:
    explicit Where(T R::* member) : member_(member) {}

    Condition<R> operator==(const T& value) const { return Compared("is", value); }
    Condition<R> operator!=(const T& value) const { return Compared("is not", value); }
    Condition<R> operator<(const T& value) const { return Compared("<", value); }
    Condition<R> operator<=(const T& value) const { return Compared("<=", value); }
    Condition<R> operator>(const T& value) const { return Compared(">", value); }
    Condition<R> operator>=(const T& value) const { return Compared(">=", value); }

private:
    Condition<R> Compared(const char* comparison, const T& value) const {
        // A column added to an old table is empty there, and reads as the record's default.
        return {"coalesce(\"" + RecordType<R>::Get().NameOf(member_) + "\", ?) " + comparison + " ?",
                {ToCell(R().*member_), ToCell(value)}};
    }

    T R::* member_;
};

}  // namespace kelvarra
