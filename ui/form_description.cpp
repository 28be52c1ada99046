#include "form_description.h"

#include <QtGlobal>

namespace quorlin::ui {
namespace {

using K = ControlKind;

constexpr ControlDescription kControls[] = {
    {"GroupBox1", K::GroupBox, nullptr, 8, 5, 379, 107, QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "Source file or text"), 15},
    {"RadioButtonFile", K::RadioButton, "GroupBox1", 3, 21, 54, 19, QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "File"), 0},
    {"RadioButtonString", K::RadioButton, "GroupBox1", 3, 47, 54, 18, QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "Text"), 1},
    {"EditInputFile", K::Edit, "GroupBox1", 63, 19, 235, 21, "", 2},
    {"Button2", K::Button, "GroupBox1", 304, 19, 71, 21, QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "Choose..."), 3},
    {"Memo1", K::Memo, "GroupBox1", 63, 46, 312, 58, "", 4},
    {"Panel1", K::Panel, nullptr, 11, 526, 279, 41, "Panel1", 35},
    {"Button1", K::Button, nullptr, 15, 534, 81, 27, QT_TRANSLATE_NOOP("quorlin::ui::TForm1", "Calculate"), 0},
    {"ProgressBar1", K::ProgressBar, nullptr, 105, 540, 176, 19, "", 16},
    {"Image1", K::Image, nullptr, 296, 531, 90, 31, "", -1},
};

// Every result field selects its whole text when focused by the keyboard,
// except EditMD5.
constexpr ResultRowDescription kResultRows[] = {
    {"MD5", "EditMD5", 124, 3, "CheckBoxMD5", 127, 54, 16, 1, false},
    {"MD2", "EditMD2", 149, 25, "CheckBoxMD2", 152, 54, 16, 28, true},
    {"MD4", "EditMD4", 174, 26, "CheckBoxMD4", 177, 54, 16, 29, true},
    {"CRC32", "EditCRC32", 199, 27, "CheckBoxCRC32", 202, 54, 16, 30, true},
    {"Adler32", "EditADLER32", 224, 31, "CheckBoxADLER32", 227, 61, 16, 32, true},
    {"SHA1", "EditSHA1", 249, 2, "CheckBoxSHA1", 252, 54, 16, 4, true},
    {"SHA-224", "EditSHA224", 274, 5, "CheckBoxSHA224", 276, 61, 17, 6, true},
    {"SHA-256", "EditSHA256", 299, 7, "CheckBoxSHA256", 301, 61, 17, 8, true},
    {"SHA-384", "EditSHA384", 324, 9, "CheckBoxSHA384", 327, 61, 16, 10, true},
    {"SHA-512", "EditSHA512", 349, 11, "CheckBoxSHA512", 352, 61, 15, 12, true},
    {"Tiger", "EditTiger", 374, 13, "CheckBoxTiger", 377, 54, 15, 14, true},
    {"WHIRLPOOL", "EditWHIRLPOOL", 399, 17, "CheckBoxWHIRLPOOL", 402, 92, 15, 21, true},
    {"RIPEMD-128", "EditRIPEMD128", 424, 18, "CheckBoxRIPEMD128", 427, 84, 15, 22, true},
    {"RIPEMD-256", "EditRIPEMD256", 449, 19, "CheckBoxRIPEMD256", 452, 84, 15, 23, true},
    {"RIPEMD-160", "EditRIPEMD160", 474, 20, "CheckBoxRIPEMD160", 477, 84, 15, 24, true},
    {"Panama (LE)", "EditPANAMA", 499, 33, "CheckBoxPANAMA", 502, 84, 15, 34, true},
};

constexpr EventBinding kBindings[] = {
    {"Button1", Event::OnClick, "Button1Click"},
    {"Button2", Event::OnClick, "Button2Click"},
    {"RadioButtonFile", Event::OnEnter, "MD_OnCheckedFile"},
    {"RadioButtonString", Event::OnEnter, "MD_OnCheckedString"},
    {"OpenDialog1", Event::OnSelectionChange, "OpenDialog1Close"},
    {"Image1", Event::OnClick, "Image1Click"},
    {"CheckBoxMD5", Event::OnEnter, "EditClick"},
    // The sixteen result fields share two handlers.
    {"EditMD5", Event::OnClick, "EditClick"},           {"EditMD5", Event::OnMouseActivate, "EditActivate"},
    {"EditMD2", Event::OnClick, "EditClick"},           {"EditMD2", Event::OnMouseActivate, "EditActivate"},
    {"EditMD4", Event::OnClick, "EditClick"},           {"EditMD4", Event::OnMouseActivate, "EditActivate"},
    {"EditCRC32", Event::OnClick, "EditClick"},         {"EditCRC32", Event::OnMouseActivate, "EditActivate"},
    {"EditADLER32", Event::OnClick, "EditClick"},       {"EditADLER32", Event::OnMouseActivate, "EditActivate"},
    {"EditSHA1", Event::OnClick, "EditClick"},          {"EditSHA1", Event::OnMouseActivate, "EditActivate"},
    {"EditSHA224", Event::OnClick, "EditClick"},        {"EditSHA224", Event::OnMouseActivate, "EditActivate"},
    {"EditSHA256", Event::OnClick, "EditClick"},        {"EditSHA256", Event::OnMouseActivate, "EditActivate"},
    {"EditSHA384", Event::OnClick, "EditClick"},        {"EditSHA384", Event::OnMouseActivate, "EditActivate"},
    {"EditSHA512", Event::OnClick, "EditClick"},        {"EditSHA512", Event::OnMouseActivate, "EditActivate"},
    {"EditTiger", Event::OnClick, "EditClick"},         {"EditTiger", Event::OnMouseActivate, "EditActivate"},
    {"EditWHIRLPOOL", Event::OnClick, "EditClick"},     {"EditWHIRLPOOL", Event::OnMouseActivate, "EditActivate"},
    {"EditRIPEMD128", Event::OnClick, "EditClick"},     {"EditRIPEMD128", Event::OnMouseActivate, "EditActivate"},
    {"EditRIPEMD256", Event::OnClick, "EditClick"},     {"EditRIPEMD256", Event::OnMouseActivate, "EditActivate"},
    {"EditRIPEMD160", Event::OnClick, "EditClick"},     {"EditRIPEMD160", Event::OnMouseActivate, "EditActivate"},
    {"EditPANAMA", Event::OnClick, "EditClick"},        {"EditPANAMA", Event::OnMouseActivate, "EditActivate"},
};

}  // namespace

std::span<const ControlDescription> Controls() { return kControls; }
std::span<const ResultRowDescription> ResultRows() { return kResultRows; }
std::span<const EventBinding> EventBindings() { return kBindings; }

}  // namespace quorlin::ui
