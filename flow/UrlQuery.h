// Building links from values the game does not control: a query value is
// percent-escaped, so an identifier can never add a parameter or end the link.
#pragma once
#include <string>

namespace url {

// Everything but letters, digits and "-._~" becomes %XX (upper-case hex).
std::string EscapeQueryValue(const std::string& value);

}  // namespace url
