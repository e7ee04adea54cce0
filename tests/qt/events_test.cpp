// What the user does in the Qt main window reaches the model, and what the model decides is
// drawn: typed folders, clicked boxes, keys, the folder chooser, and each box's own state.
#include "main_window_fixture.h"
#include "support/zip_bytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <memory>
#include <ostream>

namespace quill::test {
namespace {

using window::Control;

// No box while typing: the status bar says why the folder offers nothing and names the
// subfolder holding the files, in words that fit it even in the narrow window, and its tip says
// it whole; a path copied from a file manager, in quotes, is taken.
TEST_F(MainWindowTest, TheStatusBarTellsWhyAFolderOffersNothingAndCopyAsPathIsTaken) {
    install_product(ProductIndex{0});
    const std::string deep = cycle_ / "Navigraph downloads for the simulator, cycle 2606";
    const std::string subfolder = deep + "/X-Plane 12";
    make_folders(subfolder);
    write_one_record_source(subfolder, "earth_fix.dat");
    open();
    QWidget* bar = find(Control::StatusBar);
    const QLabel* status = bar->findChild<QLabel*>();
    const QString usual = name_of(window::entry(Control::StatusBar).text);
    EXPECT_EQ(status->text(), usual);

    find<QLineEdit>(Control::SourceFolder)->setText(QString::fromStdString(deep));
    EXPECT_EQ(status->text(), "Choose its subfolder 'X-Plane 12': the files are there");
    EXPECT_EQ(bar->toolTip().toStdString(),
              "'" + deep +
                  "' holds none of apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat; choose "
                  "its subfolder '" +
                  native_path(subfolder) + "'");
    for (const std::string& folder :
         {cycle_ / "missing", deep + "/X-Plane 12/earth_fix.dat", cycle_.path()}) {
        find<QLineEdit>(Control::SourceFolder)->setText(QString::fromStdString(folder));
        EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()),
                  window::kNarrowWidth - 16)
            << status->text().toStdString() << ": whole in the narrow window";
    }
    find<QLineEdit>(Control::SourceFolder)
        ->setText(QString::fromStdString("\"" + subfolder + "\" "));
    EXPECT_TRUE(find<QCheckBox>(Control::Waypoints)->isChecked());
    EXPECT_TRUE(find(Control::Run)->isEnabled());
    EXPECT_EQ(status->text(), usual);
    EXPECT_TRUE(bar->toolTip().isEmpty());
}

// Only a folder with the fix file: Airports is taken away by hiding its box, Nav Aids by
// disabling it, Waypoints is offered; with a product installed RUN can be pressed, until the
// only category is unchecked.
TEST_F(MainWindowTest, ATypedFolderAndAClickedBoxAreDrawnAsTheModelDecides) {
    install_product(ProductIndex{0});
    add_source("earth_fix.dat");
    open();
    ASSERT_FALSE(find(Control::Run)->isEnabled());

    find<QLineEdit>(Control::SourceFolder)->setText(cycle());
    EXPECT_TRUE(find(Control::Airports)->isHidden());
    EXPECT_FALSE(find(Control::NavAids)->isEnabled());
    EXPECT_TRUE(find<QCheckBox>(Control::Waypoints)->isChecked());
    EXPECT_TRUE(find(Control::Run)->isEnabled());

    find<QCheckBox>(Control::Waypoints)->click();
    EXPECT_FALSE(find<QCheckBox>(Control::Waypoints)->isChecked());
    EXPECT_FALSE(find(Control::Run)->isEnabled());
}

// An unattended start hides the product group; the boxes in it keep their own
// states, which Qt shows hidden with their group.
TEST_F(MainWindowTest, ABoxInAHiddenGroupKeepsItsOwnState) {
    install_product(ProductIndex{0});
    add_all_sources();
    open({cycle(), "start"});
    const auto* box = find<QCheckBox>(Control::SkelmarBuilder);
    EXPECT_TRUE(find(Control::TargetGroup)->isHidden());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
}

struct KeyCase {
    int key;
    Control focus;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "key " << c.key << " in " << window::entry(c.focus).name;
}

class ExitKeyTest : public MainWindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ExitKeyTest, ClosesTheWindowAndSoTheProgram) {
    MainWindow& window = open();
    bool program_ends = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { program_ends = true; });
    QTimer::singleShot(0, [&] { press_key(find(GetParam().focus), GetParam().key); });
    QTimer::singleShot(5000, &window, &QCoreApplication::quit); // only if the window stays open

    QApplication::exec();

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(program_ends);
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitKeyTest,
                         testing::Values(KeyCase{Qt::Key_Escape, Control::SourceFolder},
                                         KeyCase{Qt::Key_Return, Control::Exit},
                                         KeyCase{Qt::Key_Enter, Control::ProgressList},
                                         KeyCase{Qt::Key_Escape, Control::ProgressList}));

// A folder typed or pasted and ended with Enter is taken; the program goes on.
TEST_F(MainWindowTest, EnterInTheFolderTextTakesTheFolderAndNeverCloses) {
    install_product(ProductIndex{0});
    MainWindow& window = open();
    auto* field = find<QLineEdit>(Control::SourceFolder);
    field->setText(cycle());
    add_source("earth_fix.dat");
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) press_key(field, key);
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(find<QCheckBox>(Control::Waypoints)->isChecked()) << "the folder is taken afresh";
    EXPECT_TRUE(find(Control::Run)->isEnabled());
}

// The window can be minimised; its size stays fixed.
TEST_F(MainWindowTest, TheWindowHasAMinimiseButton) {
    MainWindow& window = open();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, TheFolderChooserOffersFoldersAndZipFiles) {
    open();
    QString title;
    bool files = false;
    bool no_new_folder = false;
    QStringList filters;
    QString starts_in;
    answer_next_modal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog) {
            title = dialog->windowTitle();
            files = dialog->fileMode() == QFileDialog::ExistingFile &&
                    !dialog->testOption(QFileDialog::ShowDirsOnly);
            no_new_folder = dialog->testOption(QFileDialog::ReadOnly);
            filters = dialog->nameFilters();
            starts_in = dialog->directory().absolutePath();
        }
        modal->close();
    });

    const QString working_folder = QDir::currentPath();
    QDir::setCurrent(cycle());
    find<QToolButton>(Control::FolderButton)->click();
    QDir::setCurrent(working_folder);

    EXPECT_EQ(title, "Select Input Folder for Update Nav Files");
    EXPECT_TRUE(files);
    EXPECT_TRUE(no_new_folder);
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.front().contains("*.zip")) << filters.front().toStdString();
    EXPECT_NE(starts_in, cycle()) << "not in the program's working folder";
    EXPECT_TRUE(find<QLineEdit>(Control::SourceFolder)->text().isEmpty()) << "cancelled";

    // With a folder in the text, it opens there.
    find<QLineEdit>(Control::SourceFolder)->setText(cycle());
    answer_next_modal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            starts_in = dialog->directory().absolutePath();
        modal->close();
    });
    find<QToolButton>(Control::FolderButton)->click();
    EXPECT_EQ(QDir(starts_in).canonicalPath(), QDir(cycle()).canonicalPath());
}

TEST_F(MainWindowTest, AChosenZipIsDetected) {
    const std::string zip = cycle_ / "navdata.zip";
    write_file(zip,
               zip_bytes({{"NavData/earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n"}}));
    open();
    answer_next_modal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(cycle());
        dialog->selectFile(QString::fromStdString(zip));
        QMetaObject::invokeMethod(dialog, "accept");
    });

    find<QToolButton>(Control::FolderButton)->click();

    EXPECT_EQ(find<QLineEdit>(Control::SourceFolder)->text().toStdString(), zip);
    EXPECT_TRUE(find<QCheckBox>(Control::Waypoints)->isChecked());
    EXPECT_FALSE(find<QCheckBox>(Control::Airways)->isEnabled());
}

// What a file manager drags: the dropped paths as file URLs.
QMimeData* dragged(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// A drop anywhere on the window, the folder text included, is taken as if typed.
TEST_F(MainWindowTest, AFolderOrZipDroppedOnTheWindowIsTaken) {
    add_all_sources();
    const std::string zip = cycle_ / "navdata.zip";
    write_file(zip, zip_bytes({{"earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n"}}));
    MainWindow& window = open();
    for (QWidget* target : {static_cast<QWidget*>(&window),
                            static_cast<QWidget*>(find<QLineEdit>(Control::SourceFolder))}) {
        for (const QString& path : {QString::fromStdString(zip), cycle()}) {
            const std::unique_ptr<QMimeData> data(dragged(path));
            const QPoint at = target->mapTo(&window, target->rect().center());
            QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            EXPECT_TRUE(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            EXPECT_EQ(find<QLineEdit>(Control::SourceFolder)->text(),
                      QDir::toNativeSeparators(path));
        }
    }
    EXPECT_TRUE(find<QCheckBox>(Control::Airports)->isChecked()) << "the folder, dropped last";
    EXPECT_FALSE(find<QLineEdit>(Control::SourceFolder)->acceptDrops())
        << "the folder text leaves drops to the window, which takes a path, not its address";
}

TEST_F(MainWindowTest, AChosenFolderIsDetected) {
    add_all_sources();
    open();
    answer_next_modal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(cycle());
        dialog->selectFile(cycle());
        QMetaObject::invokeMethod(dialog, "accept");
    });

    find<QToolButton>(Control::FolderButton)->click();

    EXPECT_EQ(find<QLineEdit>(Control::SourceFolder)->text(), QDir::toNativeSeparators(cycle()));
    EXPECT_TRUE(find<QCheckBox>(Control::Airports)->isChecked());
}

} // namespace
} // namespace quill::test
