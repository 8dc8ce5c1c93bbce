// Script of the map page: the functions and names the map windows call (GLatLng, map.setCenter,
// objeolustur, ...), drawn with Leaflet. Object numbers it does not hold are ignored.
'use strict';

var G_NORMAL_MAP = 'normal';
var G_SATELLITE_MAP = 'uydu';
var G_HYBRID_MAP = 'karma';

function GLatLng(lat, lng) {
  this.lat = Number(lat);
  this.lng = Number(lng);
}

var kaplama = null;    // tile layer, when the settings name a tile server
var izgara = null;     // degree grid drawn on a plain background
var objeler = {};      // object number -> marker
var klavuzNokta = null;
var haritaTipi = G_NORMAL_MAP;
var renkler = ['#d32f2f', '#1976d2', '#388e3c', '#f57c00', '#7b1fa2', '#00838f', '#5d4037', '#c2185b',
               '#455a64', '#afb42b'];

var lmap = L.map('harita', {
  minZoom: 6, maxZoom: 16, zoomControl: false, keyboard: false, attributionControl: false,
  center: [38.891725, 35.244313], zoom: 6
});

function konum(p) { return L.latLng(p.lat, p.lng); }

// Grid step in degrees for a zoom level, so a few lines cross the screen at every level.
function izgaraAdimi(z) {
  if (z <= 6) return 2;
  if (z <= 8) return 0.5;
  if (z <= 10) return 0.1;
  if (z <= 12) return 0.02;
  if (z <= 14) return 0.005;
  return 0.001;
}

var IzgaraKatmani = L.GridLayer.extend({
  createTile: function (koord) {
    var tuval = document.createElement('canvas');
    var boyut = this.getTileSize();
    tuval.width = boyut.x;
    tuval.height = boyut.y;
    var c = tuval.getContext('2d');
    var adim = izgaraAdimi(koord.z);
    var sol = lmap.unproject([koord.x * boyut.x, koord.y * boyut.y], koord.z);
    var sag = lmap.unproject([(koord.x + 1) * boyut.x, (koord.y + 1) * boyut.y], koord.z);
    c.strokeStyle = haritaTipi === G_NORMAL_MAP ? 'rgba(90,110,130,0.35)' : 'rgba(220,230,240,0.35)';
    c.fillStyle = haritaTipi === G_NORMAL_MAP ? 'rgba(60,70,80,0.7)' : 'rgba(230,235,240,0.8)';
    c.font = '10px Arial';
    c.lineWidth = 1;
    var cizgi = function (x1, y1, x2, y2) { c.beginPath(); c.moveTo(x1, y1); c.lineTo(x2, y2); c.stroke(); };
    var ondalik = adim >= 1 ? 0 : adim >= 0.1 ? 1 : adim >= 0.01 ? 2 : 3;
    // Labels on every fourth tile only, and only where they fit inside the tile.
    var etiketX = koord.y % 4 === 0, etiketY = koord.x % 4 === 0;
    var yaz = function (metin, x, y) {
      if (x >= 0 && x + c.measureText(metin).width <= boyut.x && y >= 10 && y <= boyut.y)
        c.fillText(metin, x, y);
    };
    for (var i = Math.ceil(sol.lng / adim); i * adim <= sag.lng; ++i) {
      var x = Math.round(lmap.project([sol.lat, i * adim], koord.z).x - koord.x * boyut.x);
      cizgi(x + 0.5, 0, x + 0.5, boyut.y);
      if (etiketX)
        yaz((i * adim).toFixed(ondalik) + '°', x + 3, 12);
    }
    for (var j = Math.ceil(sag.lat / adim); j * adim <= sol.lat; ++j) {
      var y = Math.round(lmap.project([j * adim, sol.lng], koord.z).y - koord.y * boyut.y);
      cizgi(0, y + 0.5, boyut.x, y + 0.5);
      if (etiketY)
        yaz((j * adim).toFixed(ondalik) + '°', 3, y - 3);
    }
    return tuval;
  }
});

function arkaPlaniKur() {
  var adres = new URLSearchParams(window.location.search).get('karolar');
  if (adres) {
    kaplama = L.tileLayer(adres, { minZoom: 6, maxZoom: 16 });
    kaplama.addTo(lmap);
  }
  izgara = new IzgaraKatmani({ minZoom: 6, maxZoom: 16 });
  izgara.addTo(lmap);
}

var map = {
  setCenter: function (p, z) { lmap.setView(konum(p), z === undefined ? lmap.getZoom() : z); },
  setMapType: function (tip) {
    haritaTipi = tip;
    var el = document.getElementById('harita');
    el.className = el.className.replace(/\btip-\S+/g, '') + ' tip-' + tip;
    if (kaplama)
      kaplama.getContainer().style.filter = tip === G_SATELLITE_MAP ? 'saturate(0.4) brightness(0.6)' : '';
    if (izgara)
      izgara.redraw();
  },
  getCenter: function () { var c = lmap.getCenter(); return new GLatLng(c.lat, c.lng); },
  getZoom: function () { return lmap.getZoom(); },
  panTo: function (p) { lmap.panTo(konum(p)); },
  // +1 shows more to the left / top, as the windows' pan buttons expect.
  panDirection: function (dx, dy) {
    var boyut = lmap.getSize();
    lmap.panBy([-dx * boyut.x / 2, -dy * boyut.y / 2]);
  }
};

function metinDugumu(sinif, metin) {
  var el = document.createElement('div');
  el.className = sinif;
  el.textContent = metin;
  return el;
}

function isaretSimgesi(baslik, sembol) {
  var kap = document.createElement('div');
  var isaret = metinDugumu('isaret', '');
  isaret.style.background = renkler[Math.abs(sembol | 0) % renkler.length];
  kap.appendChild(isaret);
  if (baslik)
    kap.appendChild(metinDugumu('baslik', baslik));
  return L.divIcon({ className: 'nokta', html: kap, iconSize: [18, 18], iconAnchor: [9, 9] });
}

function aciklama(m) {
  var kap = document.createElement('div');
  m.metinler.forEach(function (t, i) {
    if (t)
      kap.appendChild(metinDugumu(i === 0 ? 'baslik-metin' : 'metin', t));
  });
  return kap;
}

function objeolustur(p, baslik, n, t1, t2, t3, t4, sembol, anahtar) {
  objeyikaldir(n);
  var m = L.marker(konum(p), { icon: isaretSimgesi(baslik, sembol), title: baslik || '', keyboard: false });
  m.metinler = [t1, t2, t3, t4];
  m.anahtar = anahtar;
  m.bindPopup(function () { return aciklama(m); });
  m.addTo(lmap);
  objeler[n] = m;
}

function objeyiyenidenyerlestir(p, n, t2, t3, t4) {
  var m = objeler[n];
  if (!m)
    return;
  m.setLatLng(konum(p));
  m.metinler = [m.metinler[0], t2, t3, t4];
}

function objeyikaldir(n) {
  var m = objeler[n];
  if (!m)
    return;
  lmap.removeLayer(m);
  delete objeler[n];
}

function objesayisi() { return Object.keys(objeler).length; }

function klavuzgosterimayarla(acik) {
  document.getElementById('klavuz').className = acik ? 'acik' : '';
}

function noktaklavuzyerlestir(p) {
  if (!klavuzNokta)
    klavuzNokta = L.circleMarker(konum(p), { radius: 16, className: 'klavuz-nokta', color: '#d01010', weight: 3 })
      .addTo(lmap);
  else
    klavuzNokta.setLatLng(konum(p));
}

function noktaklavuzkaldir() {
  if (klavuzNokta) {
    lmap.removeLayer(klavuzNokta);
    klavuzNokta = null;
  }
}

function yaklas() { lmap.zoomIn(); }
function uzaklas() { lmap.zoomOut(); }
function zoomayarla(n) { lmap.setZoom(Math.max(6, Math.min(16, n | 0))); }
function resizeMap() { lmap.invalidateSize(); }

arkaPlaniKur();
map.setMapType(G_NORMAL_MAP);
