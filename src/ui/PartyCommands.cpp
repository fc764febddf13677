// The main window's commands on the party: Open, Open Recent and files
// dropped on the window; Save All and Save Party As; Remove, Rename and New
// Name of the shown character.

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "model/CharacterName.h"
#include "rules/Names.h"
#include "sheet/CharacterFile.h"
#include "sheet/CharacterJson.h"
#include "sheet/ReplacingFile.h"
#include "ui/Chargen.h"
#include "ui/Controls.h"
#include "ui/WindowSettings.h"

void TForm1::OpenClick() {
  const std::optional<QStringList> chosen = prompter_->OpenFileNames(this, last_save_folder_);
  if (chosen) OpenFiles(*chosen);
}

bool TForm1::OpenFiles(const QStringList& paths) {
  // Every file is read before any character joins: one that cannot be read
  // changes nothing.
  std::vector<std::vector<chargen::Character>> read;
  for (const QString& path : paths) {
    try {
      read.push_back(chargen::ReadCharacterFile(path.toStdString()));
    } catch (const chargen::Error& error) {
      ShowFailure(error);
      return false;
    }
  }
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::string path = QFileInfo(paths[static_cast<int>(i)]).absoluteFilePath().toStdString();
    for (chargen::Character& character : read[i]) {
      PartyMember member;
      member.character = std::move(character);
      // A character alone in its file is saved back to it; one of several
      // gets a file of its own at its first Save, so that the others are
      // never written over.
      if (read[i].size() == 1) member.file = path;
      AddMember(std::move(member), /*saved=*/true, /*show=*/false);
    }
    RememberRecentFile(paths[static_cast<int>(i)]);
  }
  ShowRecentFiles();
  std::size_t opened = 0;
  for (const auto& characters : read) opened += characters.size();
  ShowPartyList();
  if (opened > 0) ShowMember(party_.size() - opened);  // the first opened
  SaveRecovery();
  return true;
}

void TForm1::ShowRecentFiles() {
  QMenu* menu = controls_.open_recent;
  menu->clear();
  const QStringList files = RecentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* action = menu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenFiles({path}); });
  }
  menu->setEnabled(!files.isEmpty());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  OpenFiles(paths);
}

bool TForm1::SaveAllClick() {
  for (std::size_t i = 0; i < party_.size(); ++i) {
    if (party_[i].Saved()) continue;
    // The character to be saved is shown, so that the user knows whose file
    // the dialog asks for.
    ShowMember(i);
    PartyMember& member = party_[i];
    const bool saved =
        member.file.empty() ? SaveMemberAs(member) : SaveMemberTo(member, member.file);
    if (!saved) return false;
  }
  return true;
}

bool TForm1::SavePartyAsClick() {
  if (party_.empty()) return false;
  const std::optional<QString> chosen =
      ChooseSaveFile(QDir(last_save_folder_).filePath(QStringLiteral("Party.json")),
                     Prompter::SaveKinds::kCharacterOnly);
  if (!chosen) return false;
  std::string text = "[\n";
  for (std::size_t i = 0; i < party_.size(); ++i) {
    if (i > 0) text += ",\n";
    chargen::AppendCharacterJson(party_[i].character, text);
  }
  text += "\n]\n";
  try {
    chargen::WriteFileWhole(chosen->toStdString(), text);
  } catch (const chargen::Error& error) {
    ShowFailure(error);
    return false;
  }
  // Every character is kept as it stands now: none is unsaved work.
  for (PartyMember& member : party_) member.history.MarkSaved();
  RememberRecentFile(*chosen);
  ShowRecentFiles();
  ShowPartyList();
  ShowState();
  SaveRecovery();
  return true;
}

void TForm1::RemoveClick() {
  if (party_.empty()) return;
  PartyMember& member = Shown();
  if (!member.Saved() && !prompter_->RemoveUnsaved(this, ToQt(member.character.Name))) return;
  removal_ = Removal{shown_, std::move(member)};
  party_.erase(party_.begin() + static_cast<std::ptrdiff_t>(shown_));
  if (shown_ > 0 && shown_ >= party_.size()) --shown_;
  RefreshScreen();
  ShowPartyList();
  ShowState();
  SaveRecovery();
}

void TForm1::RenameClick() {
  if (party_.empty()) return;
  const std::optional<QString> typed = prompter_->AskName(this, ToQt(Shown().character.Name));
  if (!typed) return;
  const std::string name = typed->toStdString();
  if (const std::optional<std::string> problem = chargen::NameProblem(name)) {
    prompter_->Error(this, ToQt(*problem));
    return;
  }
  if (name == Shown().character.Name) return;
  PartyMember& member = Shown();
  member.character.Name = name;
  member.history.Advanced(member.character);
  Changed();
}

void TForm1::NewNameClick() {
  if (party_.empty()) return;
  PartyMember& member = Shown();
  chargen::Character renamed = member.character;
  try {
    chargen::GetName(renamed, Files(), *dice_);
  } catch (const chargen::Error& error) {
    ShowError(error);
    return;
  }
  member.character = std::move(renamed);
  member.history.Advanced(member.character);
  Changed();
}
