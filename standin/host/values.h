// Conversions between Java's values and JSON, in which calls are noted and journeys are written.
#pragma once

#include <string>
#include <utility>

#include "engine/io/json_value.h"
#include "engine/java/value.h"

namespace Standin {

using namespace Velmor;

/// Bytes become base64, and an object null.
Json AsJson(const Java::Value& value);

/// A whole number becomes an int where it fits, else a long. Arrays and objects become their JSON text.
Java::Value AsJava(const Json& json);
std::vector<Java::Value> AsJava(const Json::Array& arguments);

/// "SceneLoader.LoadScene" as module and method. Throws std::invalid_argument for a name without a dot.
std::pair<std::string, std::string> SplitName(const std::string& name);

}  // namespace Standin
