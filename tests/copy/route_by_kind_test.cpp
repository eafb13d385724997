// Which folder of the appliance an item goes to, and which items go at all.

#include "copy/route_by_kind.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

// Each folder starts with a single backslash and names no machine, so the same value serves as a
// bare destination in the first test and, behind "\\Office", as the tail of a full network path in
// the second.
const QString kMusic = u"\\Shared Media\\Music"_qs;
const QString kVideo = u"\\Shared Media\\Video"_qs;
const QString kPhoto = u"\\Shared Media\\Photo"_qs;
const QString kProgram = u"\\Shared Data\\Program"_qs;
const QString kDocument = u"\\Shared Data\\Document"_qs;
const QString kOthers = u"\\Shared Data\\Others"_qs;

TEST(RouteByKind, Table)
{
    struct Case {
        QString path, destination;
    };
    // The extension alone decides, whatever its case, and nothing has to exist on disk. A name
    // without a dot goes to kOthers; one whose extension matches no list goes to kDocument, so
    // "Trip.2005" counts as having the extension "2005". The empty extension of "a." is a piece of
    // any text, which is why it lands in the first list, kMusic.
    for (const Case &c : std::vector<Case>{
             {u"/x/Song.MP3"_qs, kMusic},
             {u"/x/README"_qs, kOthers},
             {u"/x/notes.txt"_qs, kDocument},
             {u"/home/u/Trip"_qs, kOthers},
             {u"/home/u/Trip.2005"_qs, kDocument},
             {u"/Pictures/a.jpg"_qs, kPhoto},
             // A piece of a list's text is enough, the first list wins.
             {u"a.m"_qs, kMusic},
             {u"a.mo"_qs, kMusic},
             {u"a.mov"_qs, kVideo},
             {u"a.bmp"_qs, kPhoto},
             {u"a.b"_qs, kPhoto},
             {u"a.bi"_qs, kProgram},
             {u"a.mpeg2"_qs, kDocument},
             {u"a.mpeg1"_qs, kVideo},
             {u"a.wma"_qs, kMusic},
             {u"a.png"_qs, kDocument},
             {u"a.txt"_qs, kDocument},
             {u"a.exe"_qs, kProgram},
             {u"a.vs"_qs, kProgram},
             {u"a."_qs, kMusic},
             // Only the last part has an extension, of either separator.
             {u"/music.d/README"_qs, kOthers},
             {u"\\\\dev\\share.mp3\\x"_qs, kOthers},
             {u"\\\\dev\\share\\x.GIF"_qs, kPhoto},
         })
        EXPECT_EQ(RouteByKind(c.path), c.destination) << c.path.toStdString();
}

TEST(RouteDroppedPath, ShapesThatGoAndShapesThatDoNot)
{
    // Written by the appliance's address; read by its name.
    struct Case {
        // An empty source marks a row that must be refused; its other expected values are then
        // never read.
        QString device, path, source, destinationName, fileName;
        // Rows that leave this out get a valid address, which the destination check below repeats
        // literally, so the two must change together.
        QString address = QStringLiteral("192.0.2.20");
    };
    // Accepted sources come out without a trailing slash, and smb addresses as percent-decoded
    // backslash paths. Decoding is what makes "..%2F..%2Fetc" and "a%5Cb.txt" unacceptable: one
    // name would turn into several parts.
    for (const Case &c : std::vector<Case>{
             {u"Office"_qs, u"/home/u/song.mp3"_qs, u"/home/u/song.mp3"_qs, u"\\\\Office"_qs + kMusic, u"song.mp3"_qs},
             {u"Office"_qs, u"/home/u/Trip/"_qs, u"/home/u/Trip"_qs, u"\\\\Office"_qs + kOthers, u"Trip"_qs},
             {u"Office"_qs, u"smb://nas/Shared%20Files/a%20b.jpg"_qs, u"\\\\nas\\Shared Files\\a b.jpg"_qs,
              u"\\\\Office"_qs + kPhoto, u"a b.jpg"_qs},
             {u"Office"_qs, u"smb://nas/Films"_qs, u"\\\\nas\\Films"_qs, u"\\\\Office"_qs + kOthers, u"Films"_qs},
             // Skipped: no share, relative paths, other schemes, names that would make parts.
             {u"Office"_qs, u"smb://nas/"_qs, {}, {}, {}},
             {u"Office"_qs, u"smb://nas/share/..%2F..%2Fetc"_qs, {}, {}, {}},
             {u"Office"_qs, u"smb://nas/share/a%5Cb.txt"_qs, {}, {}, {}},
             {u"Office"_qs, u"smb://nas/share/../x"_qs, {}, {}, {}},
             {u"Office"_qs, u"smb://user@nas/share/x"_qs, {}, {}, {}},
             {u"Office"_qs, u"notes.txt"_qs, {}, {}, {}},
             {u"Office"_qs, u"file:///home/u/notes.txt"_qs, {}, {}, {}},
             {u"Office"_qs, u"C:\\x\\a.mp3"_qs, {}, {}, {}},
             {u"Off\\ice"_qs, u"/home/u/song.mp3"_qs, {}, {}, {}},
             {u".."_qs, u"/home/u/song.mp3"_qs, {}, {}, {}},
             {QString(), u"/home/u/song.mp3"_qs, {}, {}, {}},
             // Only to an address: a name would be looked up on the network.
             {u"Office"_qs, u"/home/u/song.mp3"_qs, {}, {}, {}, u"Office"_qs},
             {u"Office"_qs, u"/home/u/song.mp3"_qs, {}, {}, {}, u"192.0.2.256"_qs},
             {u"Office"_qs, u"/home/u/song.mp3"_qs, {}, {}, {}, QString()},
         }) {
        const std::optional<DropRoute> route = RouteDroppedPath({c.device, c.address}, c.path);
        if (c.source.isEmpty()) {
            // The message is evaluated only when the check fails, that is, when a route exists, so
            // reading its source here never touches an empty optional.
            EXPECT_FALSE(route) << c.path.toStdString() << " -> " << route->source.toStdString();
            continue;
        }
        // Ends the whole test on failure, because the lines below dereference the route.
        ASSERT_TRUE(route) << c.path.toStdString();
        EXPECT_EQ(route->source, c.source);
        EXPECT_EQ(route->destinationName, c.destinationName);
        EXPECT_EQ(route->destination, u"\\\\192.0.2.20"_qs + c.destinationName.mid(c.device.size() + 2));
        EXPECT_EQ(route->fileName, c.fileName);
    }
}

} // namespace
} // namespace nasdock
