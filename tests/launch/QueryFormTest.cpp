#include <gtest/gtest.h>

#include "launch/QueryForm.hpp"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST(QueryForm, PiecesBecomeFieldsInQueryOrder) {
  struct Row {
    const char* query;
    Fields fields;
  } rows[] = {
      {"own_apps=&app_ver=1.0&app_name=whiskerdash",
       {{"own_apps", ""}, {"app_ver", "1.0"}, {"app_name", "whiskerdash"}}},
      {"a=b=c", {{"a", "b"}}},                 // a value holding "=" is cut there
      {"novalue&=orphan&&x=1", {{"x", "1"}}},  // no "=", empty key, empty piece: skipped
      {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},   // a key may repeat
      {"a=%41+b", {{"a", "%41+b"}}},           // taken as it stands
      {"", {}},
      {"a=1&", {{"a", "1"}}},
  };
  for (const Row& r : rows) {
    engine::HttpForm form{{"first", "kept"}};
    addQueryToForm(form, r.query);
    Fields expected{{"first", "kept"}};
    expected.insert(expected.end(), r.fields.begin(), r.fields.end());
    EXPECT_EQ(form.fields(), expected) << r.query;
  }
}

}  // namespace
