/*
 * Subtracts profiles through the member pointers of kProfileOrder, so its table decides what is
 * covered.
 */
#include "model/Profile.h"

namespace chargen {

Profile Difference(const Profile& current, const Profile& initial) {
  Profile result;
  for (const auto& [member, name] : kProfileOrder) {
    result.*member = current.*member - initial.*member;
  }
  return result;
}

}  // namespace chargen
