// Just enough JSON for the automation interface's answers: a writer for
// objects, arrays, strings and numbers.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine::json {

std::string Quote(const std::string& s);  // "..." with escapes; invalid UTF-8 becomes U+FFFD
std::string Number(double v);             // integers without a decimal point
std::string Bool(bool b);
std::string Vec(Vector2 v);
std::string Vec(Vector3 v);
std::string Rgba(Color c);

// One automation answer: {"ok":true} with an optional value (already JSON),
// or {"ok":false,"error":"..."}.
std::string Ok(const std::string& value = "");
std::string Fail(const std::string& error);

}  // namespace engine::json
