// What the report library's own modal windows report to the dialog seam: their kinds. The
// text is the window's message or caption, the details its lines. Scripted answers:
// - sqlhata, yardim, sqlkod: nothing is asked.
// - alanackapat: `rows` are the ticked list rows (no answer: the ticks as shown).
// - suzgec: result 1 accepts with `value` as the typed text, 0 cancels (the default).
// - alttoplam: result 1 "Tamam [Enter]", 2 "Alt Toplam İptal [Del]", 0 cancel (the default);
//   `rows` the ticked group fields, `value` a list of the ticked summed fields' rows.
// - detay: nothing is asked (closing the window).
// - onizleme: nothing is asked (the print preview): caption the window's, text the page count,
//   details every printed text in page order.
// - belgekaydet: the document save dialog: caption its title, text the proposed path, details the
//   file-type text; result 1 saves to `value` (a path), 0 cancels (the default).
// - grafikolustur: the chart wizard: details "R:<caption>" and "D:<caption>" per slot; result 1
//   accepts with `rows` the ticked items (reference items 0..n-1, value items n..2n-1) and
//   `value` true to sum equal labels; 0 cancels (the default).
// - renk: result 1 accepts `value` (a QColor), 0 cancels (the default).
#pragma once

namespace rpr::tur {
inline constexpr const char* sqlhata = "rapor_sqlhata";         // SQL error window: message, SQL lines
inline constexpr const char* yardim = "rapor_yardim";           // help window: its lines
inline constexpr const char* sqlkod = "rapor_sqlkod";           // SQL text window: caption, lines
inline constexpr const char* alanackapat = "rapor_alanackapat"; // show/hide columns: captions
inline constexpr const char* suzgec = "rapor_suzgec";           // value list: the values
inline constexpr const char* alttoplam = "rapor_alttoplam";     // grouped subtotals: captions
inline constexpr const char* renk = "rapor_renk";               // column colour: the colour's name
inline constexpr const char* onizleme = "rapor_onizleme";     // print preview: caption, page count, texts
inline constexpr const char* belgekaydet = "rapor_belgekaydet"; // save dialog: title, proposed path, file type
inline constexpr const char* grafikolustur = "rapor_grafikolustur"; // chart wizard: the two lists
inline constexpr const char* detay = "rapor_detay";             // option detail: caption, rows as "a|b|c"
// "Raporlama Ayarları": one detail line per column, its fields joined by "|". A scripted answer
// gives result 1 for "Tamam" (0 "Vazgeç") and a map of edits: "<NO>.<FIELD>" = a table value,
// and the form's named fields ("kapaliGrupOzet" = the collapsed-group summary box).
inline constexpr const char* ayarlar = "rapor_ayarlar";
// A save-file dialog: caption the dialog's title, text its filter, details the default extension.
// A scripted answer gives result 1 and the file as `value`; result 0 cancels (the default).
inline constexpr const char* dosyakaydet = "rapor_dosyakaydet";
// The about box "Hakkında": details its seven label texts in order; nothing is asked.
inline constexpr const char* hakkinda = "rapor_hakkinda";
// The save forms "VELT Rapor Kaydet" and "Raporlarıma Kaydet": an answer's value fills the named
// fields (e1, e2, e3) and its result presses "Kaydet" (1) or "Vazgeç" (0); the ticks stay as
// filled. The save dialog inside is a `dosyakaydet` with the proposed path as its second detail.
inline constexpr const char* raporkaydet = "rapor_kaydet";
// The column editor "Kolonları Düzenle": details the visible columns' captions; an answer's result
// 1 closes it ("Tamam").
inline constexpr const char* kolonduzenle = "rapor_kolonduzenle";
} // namespace rpr::tur
