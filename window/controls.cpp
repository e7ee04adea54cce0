// The control tables of the main window and the help window, and the boxes that stand for
// products and categories.
#include "window/controls.h"

#include "app/desktop_words.h"
#include "app/target_table.h"

#include <algorithm>

namespace quill::window {

using C = Control;
using K = ControlKind;

// entry() indexes this array by index_of(control), so each entry must sit at the position of its
// own id. Rectangles are x, y, width and height at 96 dpi. Entries that name a group as their
// third member take coordinates inside that group: for example, the Brannock 2.X heading at 12, 22
// lies within the group placed at 8, 67.
const std::array<ControlEntry, kControlCount> kMainControls{{
    {{"folder_heading", K::Label, {8, 8, 200, 16}, "NAV Files Update Folder", true},
     C::FolderHeading},
    {{"source_folder", K::TextField, {8, 27, 293, 21}}, C::SourceFolder},
    {{"folder_button", K::PictureButton, {307, 25, 23, 22}, "", false, false, Picture::Folder},
     C::FolderButton},
    {{"help_button", K::Button, {345, 25, 33, 25}, "?"}, C::HelpButton},
    {{"target_group", K::GroupBox, {8, 67, 370, 198}, "NAV Databases Found"}, C::TargetGroup},
    {{"brannock2_heading", K::Label, {12, 22, 150, 16}, "Brannock 2.X", true},
     C::Brannock2Heading,
     C::TargetGroup},
    {{"brannock3_heading", K::Label, {187, 22, 150, 16}, "Brannock 3.X", true},
     C::Brannock3Heading,
     C::TargetGroup},
    {{"skelmar_heading", K::Label, {12, 128, 150, 16}, "Skelmar", true},
     C::SkelmarHeading,
     C::TargetGroup},
    {{"efis_brannock", K::CheckBox, {12, 41, 167, 17}, "EFIS Brannock Moving Map"},
     C::EfisBrannock,
     C::TargetGroup},
    {{"mfd_gps", K::CheckBox, {12, 65, 128, 17}, "Brannock MFD GPS"}, C::MfdGps, C::TargetGroup},
    {{"efis_gps", K::CheckBox, {12, 90, 129, 17}, "Brannock EFIS GPS"}, C::EfisGps, C::TargetGroup},
    {{"skelmar_console", K::CheckBox, {12, 147, 112, 17}, "Skelmar Console"},
     C::SkelmarConsole,
     C::TargetGroup},
    {{"skelmar_builder", K::CheckBox, {12, 170, 106, 17}, "Skelmar Builder"},
     C::SkelmarBuilder,
     C::TargetGroup},
    {{"efis_brannock3", K::CheckBox, {187, 41, 176, 17}, "Brannock 3 EFIS Moving Map"},
     C::EfisBrannock3,
     C::TargetGroup},
    {{"mfd_gps3", K::CheckBox, {187, 65, 137, 17}, "Brannock 3 MFD GPS"},
     C::MfdGps3,
     C::TargetGroup},
    {{"efis_gps3", K::CheckBox, {187, 90, 138, 17}, "Brannock 3 EFIS GPS"},
     C::EfisGps3,
     C::TargetGroup},
    // The caption begins with a blank, as the product's own window has it.
    {{"category_group", K::GroupBox, {8, 304, 370, 81}, " Updates Found"}, C::CategoryGroup},
    {{"nav_aids", K::CheckBox, {12, 23, 63, 17}, "Nav Aids"}, C::NavAids, C::CategoryGroup},
    {{"airways", K::CheckBox, {118, 23, 59, 17}, "Airways"}, C::Airways, C::CategoryGroup},
    {{"airports", K::CheckBox, {220, 23, 59, 17}, "Airports"}, C::Airports, C::CategoryGroup},
    {{"waypoints", K::CheckBox, {12, 46, 72, 17}, "Waypoints"}, C::Waypoints, C::CategoryGroup},
    {{"progress_list", K::List, {392, 27, 273, 407}}, C::ProgressList},
    {{"run", K::Button, {8, 408, 75, 25}, "RUN", false, false, Picture::Tick}, C::Run},
    {{"exit", K::DefaultButton, {303, 408, 75, 25}, "Exit", false, false, Picture::Cross}, C::Exit},
    {{"status_bar",
      K::StatusBar,
      {0, 451, 684, 19},
      "Orvanel - navigation database updates for Orvanel avionics"},
     C::StatusBar},
}};

// This is correct only while kMainControls keeps its entries in the Control enum's order.
const ControlEntry& entry(Control control) { return kMainControls[index_of(control)]; }

// The boxes follow the order of ProductIndex, not the order of the table; for example, product
// index 0 maps to SkelmarBuilder and index 5 to EfisBrannock3. index_of(product) must be below
// kTargetCount.
Control target_box(ProductIndex product) {
    static constexpr std::array<Control, kTargetCount> boxes{
        C::SkelmarBuilder, C::SkelmarConsole, C::EfisBrannock, C::EfisGps,
        C::MfdGps,         C::EfisBrannock3,  C::EfisGps3,     C::MfdGps3};
    return boxes[index_of(product)];
}

// Categories map in the same way, by their own order: the first category maps to Airports and the
// last to Airways.
Control category_box(Category category) {
    static constexpr std::array<Control, kCategoryCount> boxes{C::Airports, C::NavAids,
                                                               C::Waypoints, C::Airways};
    return boxes[quill::index_of(category)];
}

// A PictureButton counts as a button, so the folder button does; check boxes and labels do not.
bool is_button(Control control) {
    const ControlKind kind = entry(control).kind;
    return kind == K::Button || kind == K::DefaultButton || kind == K::PictureButton;
}

// This returns the first DefaultButton in the table, which in kMainControls is Exit, the only one.
Control default_button() {
    return std::ranges::find(kMainControls, K::DefaultButton, &ControlEntry::kind)->id;
}

using H = HelpControl;

// Indexed by HelpControl, in the same way as kMainControls. The bevel spans 8 to 393 vertically
// and holds every label, and the Done button sits below it at y 416.
const std::array<HelpEntry, kHelpControlCount> kHelpControls{{
    {{"bevel", K::Bevel, {8, 8, 571, 385}}, H::Bevel},
    {{"intro",
      K::Label,
      {16, 24, 537, 33},
      "To update any Navigation Database, you need to purchase a Navigraph subscription to their "
      "Navdata product.",
      false,
      true},
     H::Intro},
    {{"download_heading", K::Label, {16, 80, 537, 25}, "How to download the update files", true},
     H::DownloadHeading},
    {{"step1",
      K::Label,
      {16, 111, 537, 25},
      "1. If you have a subscription, go to the Navigraph website and login."},
     H::Step1},
    {{"step2", K::Label, {16, 142, 537, 25}, "2. After logging in, select Downloads/Navdata."},
     H::Step2},
    {{"step3",
      K::Label,
      {16, 173, 537, 25},
      "3. Select Navdata Manual Installation. Browse all the way to the end of the list."},
     H::Step3},
    {{"step4",
      K::Label,
      {16, 204, 537, 35},
      "4. Select X-Plane 11 (11.50+) or X-Plane 12 and click on the [Windows] button to start "
      "the download.",
      false,
      true},
     H::Step4},
    {{"step5",
      K::Label,
      {16, 245, 537, 25},
      "5. The downloaded file will be saved to your Downloads folder."},
     H::Step5},
    {{"step6",
      K::Label,
      {16, 276, 553, 37},
      "6. The downloaded zip file can be used as it is: choose it as the NAV Files Update "
      "Folder, or drop it onto this program's window.",
      false,
      true},
     H::Step6},
    // Step 7 names the system's own file manager.
    {{"step7", K::Label, {16, 319, 537, 26}, kExtractStep, false, true}, H::Step7},
    {{"step8",
      K::Label,
      {16, 351, 537, 42},
      "8. Type or paste the zip file, or the folder you extracted the files into, as the NAV "
      "Files Update Folder and press Enter, or choose it with the folder button; then press RUN.",
      false,
      true},
     H::Step8},
    {{"done", K::DefaultButton, {256, 416, 75, 25}, "Done", false, false, Picture::Tick}, H::Done},
}};

using R = RestoreControl;

// A product's caption is set when the window opens.
const std::array<RestoreEntry, kRestoreControlCount> kRestoreControls{{
    {{"intro",
      K::Label,
      {8, 8, 404, 28},
      "Each product checked gets back the database it had before its last update. Restoring "
      "again brings the update back.",
      false,
      true},
     R::Intro},
    {{"product1", K::CheckBox, {16, 44, 396, 17}}, R::Product1},
    {{"product2", K::CheckBox, {16, 67, 396, 17}}, R::Product2},
    {{"product3", K::CheckBox, {16, 90, 396, 17}}, R::Product3},
    {{"product4", K::CheckBox, {16, 113, 396, 17}}, R::Product4},
    {{"product5", K::CheckBox, {16, 136, 396, 17}}, R::Product5},
    {{"product6", K::CheckBox, {16, 159, 396, 17}}, R::Product6},
    {{"product7", K::CheckBox, {16, 182, 396, 17}}, R::Product7},
    {{"product8", K::CheckBox, {16, 205, 396, 17}}, R::Product8},
    {{"restore", K::DefaultButton, {257, 238, 75, 25}, "Restore", false, false, Picture::Tick},
     R::Restore},
    {{"cancel", K::Button, {337, 238, 75, 25}, "Cancel", false, false, Picture::Cross}, R::Cancel},
}};

// This is the reverse of the slot arithmetic in RestoreWindow::draw, and it depends on Product1 to
// Product8 being consecutive in the enum: slot 0 gives Product1 and slot 7 gives Product8. slot
// must be below 8.
RestoreControl product_slot(std::size_t slot) {
    return static_cast<RestoreControl>(static_cast<std::size_t>(R::Product1) + slot);
}

} // namespace quill::window
