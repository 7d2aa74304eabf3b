// The text form of the "Ad ids" asset: `key = value` lines, '#' comment lines
// and blank lines. Every key appears exactly once; switches are true or false;
// primary identifiers are an account part, '~' (application) or '/' (unit)
// and ten digits; the secondary game identifier is seven digits.
#pragma once
#include <memory>
#include <string_view>

class AdsIDS;

// The asset the text describes, or null when it has any fault: each fault is
// logged as an error naming its line (or the missing key), so a damaged file
// leaves adverts disabled as a missing asset does.
std::shared_ptr<AdsIDS> ParseAdsIDS(std::string_view text);
