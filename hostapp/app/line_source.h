// Where script lines come from: a whole text (a file, the bundled demo) or a
// stream read line by line (the shell's standard input).
#pragma once
#include <istream>
#include <string>
#include <vector>

namespace hostapp {

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line without its line break; false at the end.
  virtual bool Next(std::string* line) = 0;
};

class TextLineSource : public LineSource {
 public:
  explicit TextLineSource(const std::string& text);
  bool Next(std::string* line) override;

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

class StreamLineSource : public LineSource {
 public:
  explicit StreamLineSource(std::istream& in) : in_(in) {}
  bool Next(std::string* line) override;

 private:
  std::istream& in_;
};

}  // namespace hostapp
