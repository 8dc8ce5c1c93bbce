// The exports of a site's own invoice-output library D1_VELTFaturaCikti, as the client calls
// them: C functions looked up by name. The library is not part of the system; this header is
// what the client and a stand-in library share.
#pragma once

class QWidget;
namespace db { class Connection; }

extern "C" {
// 0: documents print only through the library; otherwise the standard layouts are offered too.
using D1_Ver_Standart_Yazdirma_Varmi_t = unsigned char (*)();
// The description of the library's output, UTF-8, owned by the library (copied at once).
using D1_ver_Aciklama_t = const char* (*)();
using D1_Ayar_Handle_t = void (*)(QWidget* pencere);         // the application window
using D1_Ayar_Conn_t = void (*)(db::Connection* baglanti);   // the firm connection
using D1_Ac_Yazdirma_t = void (*)(int faturaId);             // prints the document
}
