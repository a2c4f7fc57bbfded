// Where script lines come from: a whole text (a file, the bundled demo) or a
// stream read line by line (the shell's standard input).
#pragma once
#include <istream>
#include <ostream>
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

// With a prompt stream, writes `prompt` there before each line it waits for
// (a person typing at a terminal), and a line break at the end of input so
// that what follows starts on a line of its own.
class StreamLineSource : public LineSource {
 public:
  explicit StreamLineSource(std::istream& in, std::ostream* promptOut = nullptr,
                            std::string prompt = std::string())
      : in_(in), promptOut_(promptOut), prompt_(std::move(prompt)) {}
  bool Next(std::string* line) override;

 private:
  std::istream& in_;
  std::ostream* promptOut_;
  std::string prompt_;
};

}  // namespace hostapp
