#pragma once

#include <string>

namespace kelvarra {

/// The present value of a probe such as `score` or `currency.Gem`; `none` where there is nothing to measure.
/// Throws UsageError for an unknown one.
std::string ReadProbe(const std::string& probe);

/// Compares as numbers when both sides are, else as texts. Throws UsageError for an unknown operator.
bool Compare(const std::string& found, const std::string& op, const std::string& expected);

}  // namespace kelvarra
