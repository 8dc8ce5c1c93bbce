// What the client's own dialogs report to the dialog seam: their kinds and the modal results a
// test queues for them, the same numbers their buttons give (OK 1, Cancel 2, Yes 6, No 7).
#pragma once

namespace core {

inline constexpr int kTamam = 1; // "Tamam", Enter: confirmed
inline constexpr int kIptal = 2; // "Vazgeç", "Kapat", Esc or the close box: cancelled
inline constexpr int kEvet = 6;  // "Evet (ENTER)"
inline constexpr int kHayir = 7; // "Hayır (ESC)"

// Kinds reported as ShownDialog::kind; text is the message or the caller's prompt. Values a
// test hands in are the named fields of the dialog (DialogAnswer::value as a map of object
// name to text, list index or grid row), the same the user types or picks.
namespace yerel {
inline constexpr const char* onay = "yerel_onay";                 // Tonayfrm
inline constexpr const char* basarisiz = "yerel_basarisiz";       // Tmesajfrm, "Başarısız..."
inline constexpr const char* basarili = "yerel_basarili";         // Tmesajfrm, "Başarılı"
inline constexpr const char* basarisiz2 = "yerel_basarisiz2";     // Tmesaj2frm, recorded only
inline constexpr const char* basarili2 = "yerel_basarili2";       // Tmesaj2frm, recorded only
inline constexpr const char* metin = "yerel_metin";               // Ttextgirteklifrm: Edit1
inline constexpr const char* sayi = "yerel_sayi";                 // Tsayigirteklifrm: Edit1
inline constexpr const char* tarih = "yerel_tarih";               // Ttarihsecteklifrm: Edit1
inline constexpr const char* tariharalik = "yerel_tariharalik";   // Ttarihsecciftlifrm: Edit1, Edit2
inline constexpr const char* teklisecim = "yerel_teklisecim";     // Tteklisecimfrm: DBGrid1 (row)
inline constexpr const char* coklusecim = "yerel_coklusecim";     // Tcoklusecimfrm: CheckListBox1 (one "1"/"0" per item)
inline constexpr const char* ikincibirim = "yerel_ikincibirim";   // Tikincibirimfrm: birimcombo, miktaredit
inline constexpr const char* bekleme = "yerel_bekleme";           // Tsorgubeklemefrm, recorded only
inline constexpr const char* raporsuzgeci = "yerel_raporsuzgeci"; // Tsqlraporsuzfrm: MaskEdit1; details: the values
inline constexpr const char* secim = "yerel_secim";               // Tsecfrm: e1 (filters, then accepts the current row)
inline constexpr const char* ozelkod = "yerel_ozelkod";           // Tozelkodseckucukfrm: MaskEdit1
inline constexpr const char* carisec = "yerel_carisec";           // Tchseckucukfrm: e1
inline constexpr const char* caridetay = "yerel_caridetay";       // Tcarikartdetayfrm, "Kapat" only
inline constexpr const char* hakkinda = "yerel_hakkinda";         // Taboutfrm, "Tamam" only
inline constexpr const char* kilit = "yerel_kilit";               // Tkilitfrm: 13 unlocked, any other ends the program
inline constexpr const char* gizli = "yerel_gizli";               // Tgizlifrm, a click closes it
inline constexpr const char* kayitbilgi = "yerel_kayitbilgi";     // Tkayitbilgifrm; details: the four fields
inline constexpr const char* kayitgecmisi = "yerel_kayitgecmisi"; // Tlogfrm; details: the history lines
inline constexpr const char* veritabanihatasi = "yerel_veritabanihatasi"; // Tveritabanihatasifrm; details: the hints
inline constexpr const char* konsol = "yerel_konsol";             // Tkonsolfrm, "Kapat" only
} // namespace yerel

} // namespace core
