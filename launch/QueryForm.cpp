#include "launch/QueryForm.hpp"

#include <string>

void addQueryToForm(engine::HttpForm& form, std::string_view query) {
  size_t begin = 0;
  while (begin <= query.size()) {
    size_t end = query.find('&', begin);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view piece = query.substr(begin, end - begin);
    begin = end + 1;
    const size_t eq = piece.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    const size_t second = piece.find('=', eq + 1);
    const std::string_view value =
        piece.substr(eq + 1, second == std::string_view::npos ? std::string_view::npos : second - eq - 1);
    form.add(std::string(piece.substr(0, eq)), std::string(value));
  }
}
