#pragma once
// The fields of a form post, in the order they were added. A name may repeat; every field is
// sent. Encoded as application/x-www-form-urlencoded (UTF-8 bytes, space as "+").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpForm {
 public:
  using Field = std::pair<std::string, std::string>;

  HttpForm() = default;
  HttpForm(std::initializer_list<Field> fields) : fields_(fields) {}

  void add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  const std::vector<Field>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }
  size_t size() const { return fields_.size(); }

  // "name=value&name=value", every name and value percent-encoded.
  std::string encoded() const;

  // Percent-encodes one name or value: letters, digits and "*-._" stay, space becomes "+",
  // every other byte becomes %XX.
  static std::string encodeComponent(std::string_view text);

 private:
  std::vector<Field> fields_;
};

}  // namespace engine
