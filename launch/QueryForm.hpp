#pragma once
// The one rule by which every server call turns the device query ("key=value" pairs joined by
// "&") into form fields:
//   1. split the text at every "&";
//   2. split each piece at every "="; the key is the text before the first "=", the value the
//      text between the first and the second "=" (empty when the piece ends after the first "=");
//   3. skip pieces whose key is empty and pieces without "=";
//   4. add each remaining key and value as a text field, in query order (a key may repeat).
// Values are taken as they stand: nothing is decoded.
#include <string_view>

#include "engine/platform/HttpForm.hpp"

void addQueryToForm(engine::HttpForm& form, std::string_view query);
