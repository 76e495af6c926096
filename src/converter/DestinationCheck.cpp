/*
 * Turns a destination state into refusal text. Free and Taken give empty text, because Taken is
 * settled by asking or by --overwrite.
 */
#include "converter/DestinationCheck.h"

std::string RefusalMessage(DestinationState state, const JobPlace& place) {
  switch (state) {
    case DestinationState::IsTheSource:
      return kSourceIsDestination;
    case DestinationState::FolderMissing:
      return kDestinationFolderMissing + place.workFolder;
    case DestinationState::Free:
    case DestinationState::Taken:
      break;
  }
  return {};
}
