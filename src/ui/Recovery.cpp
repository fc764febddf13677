// The party kept in a recovery file after every change to it, so that a run
// that ends without Exit (a crash, a kill) loses no character: the next start
// offers them back, each with its file and saved state.

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "sheet/RecoveryFile.h"
#include "ui/Chargen.h"

namespace {

// In the user's data folder for the program.
std::filesystem::path RecoveryPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdString()) / "recovery.json";
}

}  // namespace

void TForm1::SaveRecovery() {
  const std::filesystem::path path = RecoveryPath();
  std::error_code error;
  if (party_.empty()) {
    std::filesystem::remove(path, error);
    return;
  }
  std::vector<chargen::RecoveredCharacter> party;
  party.reserve(party_.size());
  for (const PartyMember& member : party_)
    party.push_back({member.character, member.file, member.Saved()});
  try {
    std::filesystem::create_directories(path.parent_path(), error);
    chargen::WriteRecoveryFile(path, party);
  } catch (const chargen::Error& failure) {
    // Told once a run: the user works on, knowing that a crash would lose it.
    if (!recovery_failed_) ShowFailure(failure);
    recovery_failed_ = true;
  }
}

void TForm1::RemoveRecovery() {
  std::error_code error;
  std::filesystem::remove(RecoveryPath(), error);
}

void TForm1::RestoreRecovered() {
  const std::filesystem::path path = RecoveryPath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  std::vector<chargen::RecoveredCharacter> party;
  try {
    party = chargen::ReadRecoveryFile(path);
  } catch (const chargen::Error& failure) {
    ShowFailure(failure);  // the file stays, for whoever would look into it
    return;
  }
  if (party.empty() || !prompter_->RestoreRecovered(this, static_cast<int>(party.size()))) {
    RemoveRecovery();
    return;
  }
  for (chargen::RecoveredCharacter& recovered : party) {
    PartyMember member;
    member.character = std::move(recovered.character);
    member.file = std::move(recovered.file);
    AddMember(std::move(member), recovered.saved, /*show=*/false);
  }
  ShowPartyList();
  ShowMember(0);
  SaveRecovery();
}
