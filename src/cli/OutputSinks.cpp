#include "cli/OutputSinks.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "cli/DescriptorStream.h"
#include "model/Error.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterSheet.h"
#include "sheet/FolderWriter.h"
#include "sheet/ReplacingFile.h"

namespace chargen {

namespace {

// What one character, or the start and end of the roster, looks like.
class RosterText {
 public:
  RosterText(OutputFormat format, bool several) : format_(format), several_(several) {}

  std::string Begin() const { return Array() ? "[\n" : ""; }
  // Appends what one character adds to the output to out.
  void Next(const Character& character, std::string& out) {
    if (format_ == OutputFormat::kSheet) {
      AppendSheet(character, out);
      return;
    }
    if (Array() && written_++ > 0) out += ",\n";
    AppendCharacterJson(character, out);
    if (!Array()) out += '\n';
  }
  std::string End() const { return Array() ? "\n]\n" : ""; }

 private:
  bool Array() const { return format_ == OutputFormat::kJson && several_; }

  OutputFormat format_;
  bool several_;
  int written_ = 0;
};

// The whole roster in one place, through write, and closed by finish: the
// standard output, or a file that replaces the old one only once complete.
class RosterSink final : public Sink {
 public:
  // Each throws Error when the write fails.
  using Write = std::function<void(std::string_view)>;
  using Close = std::function<void()>;

  RosterSink(RosterText text, Write write, Close close)
      : text_(std::move(text)), write_(std::move(write)), close_(std::move(close)) {
    write_(text_.Begin());
  }
  void Put(const Character& character) override {
    buffer_.clear();  // one buffer for every character
    text_.Next(character, buffer_);
    write_(buffer_);
  }
  void Finish() override {
    write_(text_.End());
    close_();
  }

 private:
  RosterText text_;
  Write write_;
  Close close_;
  std::string buffer_;
};

// One file per character, named as Save As proposes.
class FolderSink final : public Sink {
 public:
  FolderSink(const std::filesystem::path& folder, OutputFormat format)
      : folder_(folder), format_(format) {}
  void Put(const Character& character) override {
    std::string text;
    RosterText(format_, false).Next(character, text);
    folder_.Write(SheetFileStem(character), format_ == OutputFormat::kJson ? ".json" : ".NPC",
                  text);
  }
  void Finish() override { folder_.Finish(); }

 private:
  FolderWriter folder_;
  OutputFormat format_;
};

// A failed write to the standard output, told with the system's reason.
void CheckStream(const std::ostream& out) {
  if (!out) throw Error(StreamFailure(out), "standard output");
}

}  // namespace

std::unique_ptr<Sink> OpenSink(const CharacterRun& request, bool several, std::ostream& out) {
  RosterText text(request.Format, several);
  if (request.Output == "-") {
    return std::make_unique<RosterSink>(
        std::move(text),
        [&out](std::string_view piece) {
          out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
          CheckStream(out);
        },
        [&out] {
          out.flush();
          CheckStream(out);
        });
  }
  std::error_code error;
  if (std::filesystem::is_directory(request.Output, error)) {
    return std::make_unique<FolderSink>(request.Output, request.Format);
  }
  // A name ending in "/" means a folder, which is not there.
  if (request.Output.back() == '/') throw Error(io_message::kFolderNotFound, request.Output);
  auto file = std::make_shared<ReplacingFile>(request.Output);
  return std::make_unique<RosterSink>(
      std::move(text), [file](std::string_view piece) { file->Write(piece); },
      [file] { file->Commit(); });
}

}  // namespace chargen
