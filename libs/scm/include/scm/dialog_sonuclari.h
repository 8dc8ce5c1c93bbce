// What the library's dialogs report to the dialog seam: their kinds and the modal results a
// test queues for them (the same numbers the real buttons give).
#pragma once

namespace scm {

// Modal results of the library: the accepting command -1, the refusing one 1, the close box 2.
inline constexpr int kKabul = -1;
inline constexpr int kRed = 1;
inline constexpr int kSistemKapat = 2;
// The yes/no confirmation "onay" has its own: "Evet" 1, "Hayır" -1; "İptal" of "onay3" is -3.
inline constexpr int kOnayEvet = 1;
inline constexpr int kOnayHayir = -1;
inline constexpr int kOnayIptal = -3;

// Kinds reported as ShownDialog::kind. Text is the message or the caller's prompt; for the list
// pickers the items, one per line. Answers: value for entered values (text as typed, a number,
// a date), rows for chosen rows (picker rows, ticked items, chosen order).
namespace tur {
inline constexpr const char* bilgi = "bilgi";             // information box
inline constexpr const char* hata = "hata";               // critical-stop box
inline constexpr const char* bilgi2 = "bilgi2";           // self-closing information box
inline constexpr const char* hata2 = "hata2";             // self-closing critical-stop box
inline constexpr const char* onay = "onay";               // yes/no
inline constexpr const char* onay3 = "onay3";             // yes/no/cancel
inline constexpr const char* listeonay = "listeonay";     // confirmation with a list
inline constexpr const char* sqlhata = "sqlhata";         // SQL error report
inline constexpr const char* evethayir = "evethayir";     // value: 0 or 1 (index)
inline constexpr const char* tarih = "tarih";             // value: typed text or QDate
inline constexpr const char* tariharalik = "tariharalik";   // value: list of two texts/dates
inline constexpr const char* saat = "saat";               // value: "hh:mm[:ss]" or QTime
inline constexpr const char* sayi = "sayi";               // value: typed text or number
inline constexpr const char* metin = "metin";             // value: text
inline constexpr const char* metinSifreli = "metin_sifreli";
inline constexpr const char* teklisecim = "teklisecim";   // rows: the chosen row
inline constexpr const char* coklusecim = "coklusecim";   // rows: ticked items (or value: mask)
inline constexpr const char* siralisecim = "siralisecim"; // rows: chosen order (or value: "3/1/")
inline constexpr const char* hesapmakinesi = "hesapmakinesi"; // value: keys pressed, e.g. "12+3="
inline constexpr const char* nakit = "nakit";             // value: lines "200TL=2"
inline constexpr const char* hakkinda = "hakkinda";       // about box
inline constexpr const char* bekleme = "bekleme";         // wait window (recorded, asks nothing)
} // namespace tur

} // namespace scm
