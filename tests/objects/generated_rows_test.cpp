// A program's generated sources in small: its header includes the
// framework's one header and nothing else, and its include file holds one row
// of every persistent class the framework numbers, each line as code
// generation writes it. The rows come before any other include, so they
// compile against that header alone; the test program links them.
#include "objects/HuxFramework.hpp"

namespace {

// ---------------------------------------------------------------- generated

const HuxReadFunctionStruct objectTable[] = {
	{ 1, HuxBorder::className, HuxBorder::Read },
	{ 2, HuxButton::className, HuxButton::Read },
	{ 3, HuxDate::className, HuxDate::Read },
	{ 4, HuxFormattedString::className, HuxFormattedString::Read },
	{ 5, HuxIcon::className, HuxIcon::Read },
	{ 6, HuxInteger::className, HuxInteger::Read },
	{ 7, HuxMaximizeButton::className, HuxMaximizeButton::Read },
	{ 8, HuxMinimizeButton::className, HuxMinimizeButton::Read },
	{ 9, HuxUTime::className, HuxUTime::Read },
	{ 11, HuxPrompt::className, HuxPrompt::Read },
	{ 12, HuxReal::className, HuxReal::Read },
	{ 13, HuxString::className, HuxString::Read },
	{ 15, HuxText::className, HuxText::Read },
	{ 16, HuxTime::className, HuxTime::Read },
	{ 17, HuxTitle::className, HuxTitle::Read },
	{ 18, HuxWindowObject::className, HuxWindowObject::Read },
	{ 19, HuxPopUpItem::className, HuxPopUpItem::Read },
	{ 20, HuxImage::className, HuxImage::Read },
	{ 21, HuxMessageWindow::className, HuxMessageWindow::Read },
	{ 22, HuxDialogWindow::className, HuxDialogWindow::Read },
	{ 23, HuxGroup::className, HuxGroup::Read },
	{ 24, HuxBignum::className, HuxBignum::Read },
	{ 27, HuxTreeItem::className, HuxTreeItem::Read },
	{ 30, HuxChart::className, HuxChart::Read },
	{ 1002, HuxPopUpMenu::className, HuxPopUpMenu::Read },
	{ 1003, HuxPullDownItem::className, HuxPullDownItem::Read },
	{ 1004, HuxPullDownMenu::className, HuxPullDownMenu::Read },
	{ 1005, HuxScrollBar::className, HuxScrollBar::Read },
	{ 1006, HuxSystemButton::className, HuxSystemButton::Read },
	{ 1007, HuxWindow::className, HuxWindow::Read },
	{ 1008, HuxComboBox::className, HuxComboBox::Read },
	{ 1009, HuxToolBar::className, HuxToolBar::Read },
	{ 1010, HuxVtList::className, HuxVtList::Read },
	{ 1011, HuxHzList::className, HuxHzList::Read },
	{ 1012, HuxProgressBar::className, HuxProgressBar::Read },
	{ 1013, HuxTable::className, HuxTable::Read },
	{ 1014, HuxTableRecord::className, HuxTableRecord::Read },
	{ 1015, HuxStatusBar::className, HuxStatusBar::Read },
	{ 1017, HuxSpinControl::className, HuxSpinControl::Read },
	{ 1018, HuxNotebook::className, HuxNotebook::Read },
	{ 1020, HuxAttachment::className, HuxAttachment::Read },
	{ 1021, HuxDimensionConstraint::className, HuxDimensionConstraint::Read },
	{ 1022, HuxRelativeConstraint::className, HuxRelativeConstraint::Read },
	{ 1023, HuxTableHeader::className, HuxTableHeader::Read },
	{ 1024, HuxTreeList::className, HuxTreeList::Read },
	{ 2003, HuxGeometryManager::className, HuxGeometryManager::Read },
	{ 2010, HuxScrolledWindow::className, HuxScrolledWindow::Read },
	{ 2011, HuxMDIWindow::className, HuxMDIWindow::Read },
	{ -1, nullptr, nullptr }
};

const HuxReadFunctionStruct dataTable[] = {
	{ 3102, HuxDateData::className, HuxDateData::Read },
	{ 3103, HuxIntegerData::className, HuxIntegerData::Read },
	{ 3104, HuxRealData::className, HuxRealData::Read },
	{ 3105, HuxStringData::className, HuxStringData::Read },
	{ 3106, HuxTimeData::className, HuxTimeData::Read },
	{ 3107, HuxLanguageData::className, HuxLanguageData::Read },
	{ 3108, HuxLocaleData::className, HuxLocaleData::Read },
	{ 3109, HuxUTimeData::className, HuxUTimeData::Read },
	{ 3110, HuxScrollData::className, HuxScrollData::Read },
	{ 3111, HuxBignumData::className, HuxBignumData::Read },
	{ 3112, HuxBitmapData::className, HuxBitmapData::Read },
	{ 3113, HuxIconData::className, HuxIconData::Read },
	{ 3114, HuxMouseData::className, HuxMouseData::Read },
	{ 3117, HuxDataRecord::className, HuxDataRecord::Read },
	{ 3119, HuxPaletteData::className, HuxPaletteData::Read },
	{ 3121, HuxCodeSetData::className, HuxCodeSetData::Read },
	{ -1, nullptr, nullptr }
};

// ---------------------------------------------------------------- end generated

}  // namespace

#include <gtest/gtest.h>

#include "class_rows_support.hpp"

namespace {

class GeneratedRows : public classrows::ClassRows {};

// The number written into a row is the class's own, and its read function
// makes that class, the chart placeholder's under the name HuxChart too.
TEST_F(GeneratedRows, EachObjectRowReadsItsOwnClass) { classrows::ExpectEachRowMakesItsClass(objectTable); }

TEST_F(GeneratedRows, EachDataRowReadsItsOwnClass) { classrows::ExpectEachRowMakesItsClass(dataTable); }

}  // namespace
