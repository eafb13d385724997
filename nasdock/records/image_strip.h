#pragma once

namespace nasdock {

// The ten 16 x 16 list pictures (the image strip, picture 114), shared by the device list and the
// share tree.
inline constexpr int kImageBlank = 0;   // generic resources, the placeholder
inline constexpr int kImageNetwork = 1; // a network
inline constexpr int kImageGroup = 2;   // a domain or group
inline constexpr int kImageServer = 3;  // a computer: a listed appliance, the tree's appliance item
inline constexpr int kImageAppliance = kImageServer;
inline constexpr int kImageDiskShare = 4;                  // a shared folder
inline constexpr int kImagePrintShare = 5;                 // a shared printer
inline constexpr int kImageOtherShare = 6;                 // any other share
inline constexpr int kImageSearching = 7;                  // the row shown while searching
inline constexpr int kImageNotFound = 8;                   // nothing found
inline constexpr int kImageNameConflict = 9;               // a name shared with another appliance
inline constexpr int kImageNoFolders = kImageNameConflict; // an appliance without folders

} // namespace nasdock
