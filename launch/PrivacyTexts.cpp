// The privacy screens' texts: the birth-year question of every listed system language, and the
// consent and withdraw texts of the 28 translated languages and Hindi.
#include "launch/PrivacyTexts.hpp"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "engine/platform/UrlOpener.hpp"

namespace QuorzelPrivacy {
namespace {

using L = engine::SystemLanguage;

// A plain substring test: the part may stand anywhere in the text, and upper and lower case
// differ. The identifier checks below therefore accept a marker in the middle of an identifier as
// well as at its start.
bool containsText(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// ---- the birth-year question, one row per system language ----
constexpr std::pair<L, std::string_view> kQuestions[] = {
    {L::Afrikaans, "IN WATTER JAAR IS JY GEBORE?"},
    {L::Arabic, ""},
    {L::Basque, ""},
    {L::Catalan, ""},
    {L::Faroese, ""},
    {L::Icelandic, ""},
    {L::Latvian, ""},
    {L::SerboCroatian, ""},
    {L::Slovenian, ""},
    {L::Belarusian, "У ЯКІМ ГОДЗЕ ТЫ НАРАДЗІЎСЯ(ЛАСЯ)"},
    {L::Bulgarian, "ПРЕЗ КОЯ ГОДИНА СТЕ РОДЕН(А)?"},
    {L::Chinese, "您是哪一年出生的？"},
    {L::Czech, "VE KTERÉM ROCE JSTE SE NARODILI?"},
    {L::Danish, "HVILKET ÅR BLEV DU FØDT I?"},
    {L::Dutch, "IN WELK JAAR BENT U GEBOREN?"},
    {L::English, "WHAT YEAR WERE YOU BORN IN?"},
    {L::Unknown, "WHAT YEAR WERE YOU BORN IN?"},
    {L::Estonian, "MIS AASTAL SA OLED SÜNDINUD?"},
    {L::Finnish, "Minä vuonna olet syntynyt?"},
    {L::French, "En quelle année es-tu né?"},
    {L::German, "IN WELCHEM JAHR BIST DU GEBOREN?"},
    {L::Greek, "ΠΟΙΑ ΧΡΟΝΙΑ ΕΧΕΤΕ ΓΕΝΝΗΘΕΙ;"},
    {L::Hebrew, "באיזו שנה נולדת?"},
    {L::Hungarian, "MELYIK ÉVBEN SZÜLETETT?"},
    {L::Indonesian, "TAHUN BERAPA ANDA LAHIR?"},
    {L::Italian, "IN QUALE ANNO SEI NATO?"},
    {L::Japanese, "出生年をお答えください。"},
    {L::Korean, "생년월일은 무엇입니까?"},
    {L::Lithuanian, "KELINTAIS METAIS GIMĖTE?"},
    {L::Norwegian, "I HVILKET ÅR BLE DU FØDT?"},
    {L::Polish, "W KTÓRYM ROKU SIĘ URODZIŁEŚ?"},
    {L::Portuguese, "EM QUE ANO NASCESTE?"},
    {L::Romanian, "ÎN CE AN TE-AI NĂSCUT?"},
    {L::Russian, "В КАКОМ ГОДУ ТЫ РОДИЛСЯ(АСЬ)?"},
    {L::Slovak, "V KTOROM ROKU STE SA NARODILI?"},
    {L::Spanish, "¿EN QUÉ AÑO NACIÓ?"},
    {L::Swedish, "Vilket år är du född?"},
    {L::Thai, "คุณเกิดปีใด?"},
    {L::Turkish, "HANGİ YIL DOĞDUNUZ?"},
    {L::Ukrainian, "РІК ВАШОГО НАРОДЖЕННЯ?"},
    {L::Vietnamese, "BẠN SINH NĂM NÀO?"},
};
// Stands outside the table because the table is searched by system language and Hindi is not told
// apart that way here: the Hindi step of nextPreviewStep carries L::Chinese together with
// kHindiCode. A caller has to recognise Hindi by the locale code and ask hindiQuestion for this
// text.
constexpr std::string_view kHindiQuestion = "आपका जन्म किस वर्ष हुआ था?";

// ---- the consent screen ----
constexpr std::pair<L, ConsentTexts> kConsent[] = {
    {L::English,
     {"I hereby consent to {N}'s disclosure of the advertising ID of my device to advertising network companies "
      "(see below) for the purpose of serving targeted advertisements in the app based on my personal "
      "preferences.\n",
      "I ACCEPT", "ACCEPTED", "OK",
      "By checking off the box above, I understand that I can always withdraw my consent at any time from within "
      "Settings in the app, and I can find more information on {N}'s processing of my personal data and the "
      "identity of the advertising network companies in {N}'s <color=#ffff00ff>privacy policy</color>."}},
    {L::German,
     {"Hiermit willige ich ein, dass {N} die Werbe-ID meines Geräts an Werbenetzwerk-Unternehmen (siehe unten) "
      "weitergibt, damit mir in der App auf meine persönlichen Vorlieben zugeschnittene Werbung gezeigt wird.\n",
      "ICH STIMME ZU", "ZUGESTIMMT", "OK",
      "Mit dem Ankreuzen des Kästchens oben verstehe ich, dass ich meine Einwilligung jederzeit in den "
      "Einstellungen der App widerrufen kann und dass ich mehr darüber, wie {N} meine personenbezogenen Daten "
      "verarbeitet, und über die Werbenetzwerk-Unternehmen in der <color=#ffff00ff>Datenschutzerklärung</color> "
      "von {N} erfahre."}},
    {L::French,
     {"Par la présente, je consens à ce que {N} communique l'identifiant publicitaire de mon appareil à des "
      "sociétés de réseaux publicitaires (voir ci-dessous) afin de diffuser dans l'application des publicités "
      "ciblées selon mes préférences personnelles.\n",
      "J'ACCEPTE", "ACCEPTÉ", "OK",
      "En cochant la case ci-dessus, je comprends que je peux retirer mon consentement à tout moment dans les "
      "Paramètres de l'application, et que je trouverai plus d'informations sur le traitement de mes données "
      "personnelles par {N} et sur l'identité des sociétés de réseaux publicitaires dans la "
      "<color=#ffff00ff>politique de confidentialité</color> de {N}."}},
    {L::Spanish,
     {"Por la presente doy mi consentimiento para que {N} comunique el ID de publicidad de mi dispositivo a "
      "empresas de redes publicitarias (ver más abajo) con el fin de mostrar en la aplicación anuncios "
      "personalizados según mis preferencias personales.\n",
      "ACEPTO", "ACEPTADO", "OK",
      "Al marcar la casilla de arriba, entiendo que puedo retirar mi consentimiento en cualquier momento desde los "
      "Ajustes de la aplicación, y que puedo encontrar más información sobre el tratamiento de mis datos "
      "personales por parte de {N} y sobre la identidad de las empresas de redes publicitarias en la "
      "<color=#ffff00ff>política de privacidad</color> de {N}."}},
    {L::Italian,
     {"Con la presente acconsento che {N} comunichi l'ID pubblicitario del mio dispositivo a società di reti "
      "pubblicitarie (vedi sotto) allo scopo di mostrare nell'app pubblicità mirata in base alle mie preferenze "
      "personali.\n",
      "ACCETTO", "ACCETTATO", "OK",
      "Spuntando la casella qui sopra, comprendo che posso revocare il mio consenso in qualsiasi momento dalle "
      "Impostazioni dell'app e che posso trovare maggiori informazioni sul trattamento dei miei dati personali "
      "da parte di {N} e sull'identità delle società di reti pubblicitarie nell'<color=#ffff00ff>informativa "
      "sulla privacy</color> di {N}."}},
    {L::Portuguese,
     {"Pelo presente, autorizo que {N} divulgue o ID de publicidade do meu dispositivo a empresas de redes de "
      "publicidade (ver abaixo) com o objetivo de apresentar na aplicação anúncios direcionados com base nas "
      "minhas preferências pessoais.\n",
      "ACEITO", "ACEITE", "OK",
      "Ao assinalar a caixa acima, compreendo que posso retirar o meu consentimento a qualquer momento nas "
      "Definições da aplicação e que posso encontrar mais informações sobre o tratamento dos meus dados "
      "pessoais por parte de {N} e sobre a identidade das empresas de redes de publicidade na "
      "<color=#ffff00ff>política de privacidade</color> de {N}."}},
    {L::Dutch,
     {"Hierbij geef ik {N} toestemming om de advertentie-ID van mijn apparaat door te geven aan "
      "advertentienetwerkbedrijven (zie hieronder), zodat in de app gerichte advertenties op basis van mijn "
      "persoonlijke voorkeuren kunnen worden getoond.\n",
      "IK GA AKKOORD", "GEACCEPTEERD", "OK",
      "Door het vakje hierboven aan te vinken, begrijp ik dat ik mijn toestemming op elk moment kan intrekken via "
      "Instellingen in de app, en dat ik meer informatie over de verwerking van mijn persoonsgegevens door {N} "
      "en over de advertentienetwerkbedrijven kan vinden in het <color=#ffff00ff>privacybeleid</color> van {N}."}},
    {L::Danish,
     {"Jeg giver hermed samtykke til, at {N} videregiver min enheds annoncerings-ID til "
      "annoncenetværksvirksomheder (se nedenfor) med det formål at vise målrettede annoncer i appen baseret på "
      "mine personlige præferencer.\n",
      "JEG ACCEPTERER", "ACCEPTERET", "OK",
      "Ved at sætte kryds i feltet ovenfor forstår jeg, at jeg til enhver tid kan trække mit samtykke tilbage "
      "under Indstillinger i appen, og at jeg kan finde flere oplysninger om {N}s behandling af mine "
      "personoplysninger og om annoncenetværksvirksomhederne i {N}s "
      "<color=#ffff00ff>privatlivspolitik</color>."}},
    {L::Norwegian,
     {"Jeg samtykker herved til at {N} deler annonse-ID-en til enheten min med annonsenettverksselskaper (se "
      "nedenfor) for å vise målrettede annonser i appen basert på mine personlige preferanser.\n",
      "JEG GODTAR", "GODTATT", "OK",
      "Ved å krysse av i boksen over forstår jeg at jeg når som helst kan trekke tilbake samtykket mitt under "
      "Innstillinger i appen, og at jeg finner mer informasjon om hvordan {N} behandler personopplysningene mine "
      "og om annonsenettverksselskapene i <color=#ffff00ff>personvernerklæringen</color> til {N}."}},
    {L::Polish,
     {"Niniejszym wyrażam zgodę na przekazywanie przez {N} identyfikatora reklamowego mojego urządzenia firmom z "
      "sieci reklamowych (patrz niżej) w celu wyświetlania w aplikacji reklam dopasowanych do moich osobistych "
      "preferencji.\n",
      "AKCEPTUJĘ", "ZAAKCEPTOWANO", "OK",
      "Zaznaczając powyższe pole, rozumiem, że w każdej chwili mogę wycofać zgodę w Ustawieniach aplikacji, a "
      "więcej informacji o przetwarzaniu moich danych osobowych przez {N} oraz o firmach z sieci reklamowych "
      "znajdę w <color=#ffff00ff>polityce prywatności</color> {N}."}},
    {L::Czech,
     {"Tímto souhlasím s předáváním reklamního ID mého zařízení společností {N} společnostem reklamních sítí "
      "(viz níže) za účelem zobrazování cílené reklamy v aplikaci podle mých osobních preferencí.\n",
      "SOUHLASÍM", "ODSOUHLASENO", "OK",
      "Zaškrtnutím políčka výše beru na vědomí, že svůj souhlas mohu kdykoli odvolat v Nastavení aplikace a že "
      "více informací o zpracování mých osobních údajů společností {N} a o společnostech reklamních sítí najdu v "
      "<color=#ffff00ff>zásadách ochrany osobních údajů</color> společnosti {N}."}},
    {L::Slovak,
     {"Týmto súhlasím s odovzdávaním reklamného ID môjho zariadenia spoločnosťou {N} spoločnostiam reklamných "
      "sietí (pozri nižšie) na účely zobrazovania cielenej reklamy v aplikácii podľa mojich osobných "
      "preferencií.\n",
      "SÚHLASÍM", "ODSÚHLASENÉ", "OK",
      "Zaškrtnutím políčka vyššie beriem na vedomie, že svoj súhlas môžem kedykoľvek odvolať v Nastaveniach "
      "aplikácie a že viac informácií o spracúvaní mojich osobných údajov spoločnosťou {N} a o spoločnostiach "
      "reklamných sietí nájdem v <color=#ffff00ff>zásadách ochrany súkromia</color> spoločnosti {N}."}},
    {L::Hungarian,
     {"Ezennel hozzájárulok, hogy a(z) {N} az eszközöm hirdetési azonosítóját hirdetési hálózatokat működtető "
      "cégeknek (lásd lent) átadja annak érdekében, hogy az alkalmazásban a személyes preferenciáimon alapuló, "
      "célzott hirdetések jelenjenek meg.\n",
      "ELFOGADOM", "ELFOGADVA", "OK",
      "A fenti négyzet bejelölésével tudomásul veszem, hogy hozzájárulásomat bármikor visszavonhatom az "
      "alkalmazás Beállítások menüjében, és hogy a személyes adataim {N} általi kezeléséről, valamint a "
      "hirdetési hálózatokat működtető cégekről további információt a(z) {N} <color=#ffff00ff>adatvédelmi "
      "irányelveiben</color> találok."}},
    {L::Estonian,
     {"Annan käesolevaga nõusoleku, et {N} edastab minu seadme reklaami-ID reklaamivõrgustike ettevõtetele (vt "
      "allpool), et näidata rakenduses minu isiklikel eelistustel põhinevaid sihitud reklaame.\n",
      "NÕUSTUN", "NÕUSTUTUD", "OK",
      "Märkides ülaloleva kasti, mõistan, et võin oma nõusoleku igal ajal rakenduse seadetes tagasi võtta ning "
      "et lisateavet selle kohta, kuidas {N} minu isikuandmeid töötleb, ja reklaamivõrgustike ettevõtete kohta "
      "leian {N} <color=#ffff00ff>privaatsuspoliitikast</color>."}},
    {L::Lithuanian,
     {"Šiuo sutinku, kad {N} perduotų mano įrenginio reklamos ID reklamos tinklų įmonėms (žr. toliau), kad "
      "programėlėje būtų rodomos mano asmeninius pageidavimus atitinkančios tikslinės reklamos.\n",
      "SUTINKU", "SUTIKTA", "GERAI",
      "Pažymėdamas (-a) langelį aukščiau suprantu, kad bet kada galiu atšaukti savo sutikimą programėlės "
      "nustatymuose ir kad daugiau informacijos apie tai, kaip {N} tvarko mano asmens duomenis, ir apie reklamos "
      "tinklų įmones rasiu {N} <color=#ffff00ff>privatumo politikoje</color>."}},
    {L::Romanian,
     {"Prin prezenta îmi exprim acordul ca {N} să dezvăluie ID-ul de publicitate al dispozitivului meu "
      "companiilor din rețele de publicitate (vezi mai jos), în scopul afișării în aplicație a reclamelor "
      "personalizate pe baza preferințelor mele.\n",
      "ACCEPT", "ACCEPTAT", "OK",
      "Bifând căsuța de mai sus, înțeleg că îmi pot retrage oricând acordul din Setările aplicației și că pot "
      "găsi mai multe informații despre prelucrarea datelor mele personale de către {N} și despre identitatea "
      "companiilor din rețele de publicitate în <color=#ffff00ff>politica de confidențialitate</color> a {N}."}},
    {L::Turkish,
     {"{N} tarafından cihazımın reklam kimliğinin, uygulamada kişisel tercihlerime dayalı hedefli reklamlar "
      "göstermek amacıyla reklam ağı şirketlerine (aşağıya bakın) açıklanmasına onay veriyorum.\n",
      "KABUL EDİYORUM", "KABUL EDİLDİ", "TAMAM",
      "Yukarıdaki kutuyu işaretleyerek, onayımı uygulamanın Ayarlar bölümünden istediğim zaman geri "
      "alabileceğimi ve kişisel verilerimin {N} tarafından işlenmesi ile reklam ağı şirketlerinin kimliği "
      "hakkında daha fazla bilgiyi {N} <color=#ffff00ff>gizlilik politikasında</color> bulabileceğimi "
      "anlıyorum."}},
    {L::Indonesian,
     {"Dengan ini saya menyetujui pengungkapan ID iklan perangkat saya oleh {N} kepada perusahaan jaringan iklan "
      "(lihat di bawah) untuk menampilkan iklan bertarget di aplikasi berdasarkan preferensi pribadi saya.\n",
      "SAYA SETUJU", "DISETUJUI", "OK",
      "Dengan mencentang kotak di atas, saya memahami bahwa saya dapat menarik persetujuan saya kapan saja "
      "melalui Pengaturan di aplikasi, dan saya dapat menemukan informasi lebih lanjut tentang pemrosesan data "
      "pribadi saya oleh {N} serta identitas perusahaan jaringan iklan dalam <color=#ffff00ff>kebijakan "
      "privasi</color> {N}."}},
    {L::Vietnamese,
     {"Tôi đồng ý để {N} tiết lộ ID quảng cáo của thiết bị của tôi cho các công ty mạng quảng cáo (xem bên dưới) "
      "nhằm hiển thị quảng cáo được nhắm mục tiêu trong ứng dụng dựa trên sở thích cá nhân của tôi.\n",
      "TÔI ĐỒNG Ý", "ĐÃ ĐỒNG Ý", "OK",
      "Khi đánh dấu vào ô ở trên, tôi hiểu rằng tôi có thể rút lại sự đồng ý của mình bất cứ lúc nào trong phần "
      "Cài đặt của ứng dụng, và tôi có thể tìm thêm thông tin về việc {N} xử lý dữ liệu cá nhân của tôi cũng như "
      "danh tính của các công ty mạng quảng cáo trong <color=#ffff00ff>chính sách quyền riêng tư</color> của "
      "{N}."}},
    {L::Russian,
     {"Настоящим я даю согласие на передачу компанией {N} рекламного идентификатора моего устройства компаниям "
      "рекламных сетей (см. ниже) для показа в приложении таргетированной рекламы на основе моих личных "
      "предпочтений.\n",
      "ПРИНИМАЮ", "ПРИНЯТО", "OK",
      "Отмечая поле выше, я понимаю, что могу в любой момент отозвать своё согласие в настройках приложения и "
      "что подробнее об обработке моих персональных данных компанией {N} и о компаниях рекламных сетей можно "
      "узнать в <color=#ffff00ff>политике конфиденциальности</color> компании {N}."}},
    {L::Ukrainian,
     {"Цим я надаю згоду на передачу компанією {N} рекламного ідентифікатора мого пристрою компаніям рекламних "
      "мереж (див. нижче) для показу в застосунку таргетованої реклами на основі моїх особистих уподобань.\n",
      "ПРИЙМАЮ", "ПРИЙНЯТО", "OK",
      "Позначаючи поле вище, я розумію, що будь-коли можу відкликати свою згоду в налаштуваннях застосунку і що "
      "докладніше про обробку моїх персональних даних компанією {N} та про компанії рекламних мереж можна "
      "дізнатися в <color=#ffff00ff>політиці конфіденційності</color> компанії {N}."}},
    {L::Belarusian,
     {"Гэтым я даю згоду на перадачу кампаніяй {N} рэкламнага ідэнтыфікатара маёй прылады кампаніям рэкламных "
      "сетак (гл. ніжэй) для паказу ў праграме мэтавай рэкламы на аснове маіх асабістых перавагаў.\n",
      "ПРЫМАЮ", "ПРЫНЯТА", "OK",
      "Адзначаючы поле вышэй, я разумею, што ў любы момант магу адклікаць сваю згоду ў наладах праграмы і што "
      "больш падрабязна пра апрацоўку маіх персанальных даных кампаніяй {N} і пра кампаніі рэкламных сетак можна "
      "даведацца ў <color=#ffff00ff>палітыцы прыватнасці</color> кампаніі {N}."}},
    {L::Bulgarian,
     {"С настоящото давам съгласието си {N} да предоставя рекламния идентификатор на устройството ми на компании "
      "от рекламни мрежи (вижте по-долу) с цел показване в приложението на насочени реклами въз основа на "
      "личните ми предпочитания.\n",
      "ПРИЕМАМ", "ПРИЕТО", "OK",
      "С отметката в полето по-горе разбирам, че мога по всяко време да оттегля съгласието си от Настройките на "
      "приложението и че повече информация за обработването на личните ми данни от {N} и за компаниите от "
      "рекламни мрежи мога да намеря в <color=#ffff00ff>политиката за поверителност</color> на {N}."}},
    {L::Greek,
     {"Με το παρόν συναινώ στη γνωστοποίηση από την {N} του διαφημιστικού αναγνωριστικού της συσκευής μου σε "
      "εταιρείες διαφημιστικών δικτύων (βλ. παρακάτω) με σκοπό την προβολή στοχευμένων διαφημίσεων στην "
      "εφαρμογή βάσει των προσωπικών μου προτιμήσεων.\n",
      "ΑΠΟΔΕΧΟΜΑΙ", "ΕΓΙΝΕ ΑΠΟΔΕΚΤΟ", "OK",
      "Επιλέγοντας το παραπάνω πλαίσιο, κατανοώ ότι μπορώ να ανακαλέσω τη συναίνεσή μου οποιαδήποτε στιγμή από "
      "τις Ρυθμίσεις της εφαρμογής και ότι μπορώ να βρω περισσότερες πληροφορίες για την επεξεργασία των "
      "προσωπικών μου δεδομένων από την {N} και για την ταυτότητα των εταιρειών διαφημιστικών δικτύων στην "
      "<color=#ffff00ff>πολιτική απορρήτου</color> της {N}."}},
    {L::Chinese,
     {"我特此同意{N}将我设备的广告标识符披露给广告网络公司（见下文），以便在应用中根据我的个人偏好投放定向广告。\n",
      "我接受", "已接受", "确定",
      "勾选上方的方框，即表示我了解我可以随时在应用的“设置”中撤回同意，并可在{N}的<color=#ffff00ff>隐私政策</color>"
      "中进一步了解{N}如何处理我的个人数据以及广告网络公司的身份。"}},
    {L::Japanese,
     {"私は、アプリ内で私の好みに基づいたターゲット広告を表示する目的で、{N}が私のデバイスの広告IDを広告ネットワーク企業"
      "（下記参照）に開示することに同意します。\n",
      "同意する", "同意済み", "OK",
      "上のボックスにチェックを入れることで、アプリの設定からいつでも同意を撤回できること、また{N}による私の個人データの"
      "取り扱いおよび広告ネットワーク企業の詳細については{N}の<color=#ffff00ff>プライバシーポリシー</color>で確認できる"
      "ことを理解します。"}},
    {L::Korean,
     {"본인은 앱에서 개인 선호도에 기반한 맞춤형 광고를 제공할 목적으로 {N}이(가) 본인 기기의 광고 ID를 광고 네트워크 "
      "회사(아래 참조)에 공개하는 것에 동의합니다.\n",
      "동의합니다", "동의함", "확인",
      "위의 상자에 체크하면, 앱의 설정에서 언제든지 동의를 철회할 수 있으며 {N}의 개인 데이터 처리 및 광고 네트워크 "
      "회사에 대한 자세한 정보는 {N}의 <color=#ffff00ff>개인정보 처리방침</color>에서 확인할 수 있음을 이해합니다."}},
    {L::Thai,
     {"ข้าพเจ้ายินยอมให้ {N} เปิดเผยรหัสโฆษณาของอุปกรณ์ของข้าพเจ้าแก่บริษัทเครือข่ายโฆษณา (ดูด้านล่าง) "
      "เพื่อแสดงโฆษณาที่ตรงกับความชอบส่วนตัวของข้าพเจ้าในแอป\n",
      "ข้าพเจ้ายอมรับ", "ยอมรับแล้ว", "ตกลง",
      "เมื่อทำเครื่องหมายในช่องด้านบน ข้าพเจ้าเข้าใจว่าข้าพเจ้าสามารถเพิกถอนความยินยอมได้ทุกเมื่อในการตั้งค่าของแอป "
      "และสามารถดูข้อมูลเพิ่มเติมเกี่ยวกับการประมวลผลข้อมูลส่วนบุคคลของข้าพเจ้าโดย {N} "
      "และรายชื่อบริษัทเครือข่ายโฆษณาได้ใน<color=#ffff00ff>นโยบายความเป็นส่วนตัว</color>ของ {N}"}},
};

// Filled by position, in the order of the table rows: the statement, the button before and after
// accepting, the confirm button, and the explanation with the coloured policy words. All five are
// texts, so two swapped entries would still compile and show up only on the screen. The name mark
// stands once in the statement and twice in the explanation; it has to survive any edit, as does
// the closing colour tag, or the name or the colouring is lost.
constexpr ConsentTexts kHindiConsent{
    "मैं एतद्द्वारा सहमति देता/देती हूँ कि {N} ऐप में मेरी व्यक्तिगत पसंद के आधार पर लक्षित विज्ञापन दिखाने के उद्देश्य से मेरे "
    "डिवाइस की विज्ञापन आईडी विज्ञापन नेटवर्क कंपनियों (नीचे देखें) को बता सकती है।\n",
    "मैं स्वीकार करता/करती हूँ", "स्वीकृत", "ठीक है",
    "ऊपर दिए गए बॉक्स पर निशान लगाकर, मैं समझता/समझती हूँ कि मैं ऐप की सेटिंग्स में जाकर किसी भी समय अपनी सहमति वापस ले "
    "सकता/सकती हूँ, और {N} द्वारा मेरे व्यक्तिगत डेटा के प्रसंस्करण तथा विज्ञापन नेटवर्क कंपनियों की पहचान के बारे में अधिक "
    "जानकारी {N} की <color=#ffff00ff>गोपनीयता नीति</color> में पा सकता/सकती हूँ।"};

// ---- the withdraw question ----
constexpr std::pair<L, WithdrawTexts> kWithdraw[] = {
    {L::English,
     {"WITHDRAW CONSENT?",
      "You have currently given your consent to {N}'s disclosure of the advertising ID of your device to "
      "advertising network companies for the purpose of serving targeted advertisements in the app based on your "
      "personal preferences.\n\nWhen you withdraw your consent, your user license to use the app will cease "
      "automatically.\n\nAre you sure you want to withdraw your consent?",
      "YES", "NO", "Privacy policy"}},
    {L::German,
     {"EINWILLIGUNG WIDERRUFEN?",
      "Du hast derzeit eingewilligt, dass {N} die Werbe-ID deines Geräts an Werbenetzwerk-Unternehmen weitergibt, "
      "damit dir in der App auf deine persönlichen Vorlieben zugeschnittene Werbung gezeigt wird.\n\nWenn du "
      "deine Einwilligung widerrufst, endet deine Lizenz zur Nutzung der App automatisch.\n\nMöchtest du deine "
      "Einwilligung wirklich widerrufen?",
      "JA", "NEIN", "Datenschutzerklärung"}},
    {L::French,
     {"RETIRER LE CONSENTEMENT ?",
      "Vous avez actuellement consenti à ce que {N} communique l'identifiant publicitaire de votre appareil à des "
      "sociétés de réseaux publicitaires afin de diffuser dans l'application des publicités ciblées selon vos "
      "préférences personnelles.\n\nSi vous retirez votre consentement, votre licence d'utilisation de "
      "l'application prendra fin automatiquement.\n\nVoulez-vous vraiment retirer votre consentement ?",
      "OUI", "NON", "Politique de confidentialité"}},
    {L::Spanish,
     {"¿RETIRAR EL CONSENTIMIENTO?",
      "Actualmente has dado tu consentimiento para que {N} comunique el ID de publicidad de tu dispositivo a "
      "empresas de redes publicitarias con el fin de mostrar en la aplicación anuncios personalizados según tus "
      "preferencias personales.\n\nSi retiras tu consentimiento, tu licencia de uso de la aplicación finalizará "
      "automáticamente.\n\n¿Seguro que quieres retirar tu consentimiento?",
      "SÍ", "NO", "Política de privacidad"}},
    {L::Italian,
     {"REVOCARE IL CONSENSO?",
      "Al momento hai acconsentito che {N} comunichi l'ID pubblicitario del tuo dispositivo a società di reti "
      "pubblicitarie allo scopo di mostrare nell'app pubblicità mirata in base alle tue preferenze "
      "personali.\n\nSe revochi il consenso, la tua licenza d'uso dell'app terminerà automaticamente.\n\nSei "
      "sicuro di voler revocare il tuo consenso?",
      "SÌ", "NO", "Informativa sulla privacy"}},
    {L::Portuguese,
     {"RETIRAR O CONSENTIMENTO?",
      "Deu atualmente o seu consentimento para que {N} divulgue o ID de publicidade do seu dispositivo a empresas "
      "de redes de publicidade com o objetivo de apresentar na aplicação anúncios direcionados com base nas suas "
      "preferências pessoais.\n\nSe retirar o seu consentimento, a sua licença de utilização da aplicação cessa "
      "automaticamente.\n\nTem a certeza de que pretende retirar o seu consentimento?",
      "SIM", "NÃO", "Política de privacidade"}},
    {L::Dutch,
     {"TOESTEMMING INTREKKEN?",
      "Je hebt {N} momenteel toestemming gegeven om de advertentie-ID van je apparaat door te geven aan "
      "advertentienetwerkbedrijven, zodat in de app gerichte advertenties op basis van je persoonlijke voorkeuren "
      "kunnen worden getoond.\n\nAls je je toestemming intrekt, vervalt je gebruikslicentie voor de app "
      "automatisch.\n\nWeet je zeker dat je je toestemming wilt intrekken?",
      "JA", "NEE", "Privacybeleid"}},
    {L::Danish,
     {"TRÆK SAMTYKKE TILBAGE?",
      "Du har i øjeblikket givet samtykke til, at {N} videregiver din enheds annoncerings-ID til "
      "annoncenetværksvirksomheder med det formål at vise målrettede annoncer i appen baseret på dine personlige "
      "præferencer.\n\nNår du trækker dit samtykke tilbage, ophører din licens til at bruge appen "
      "automatisk.\n\nEr du sikker på, at du vil trække dit samtykke tilbage?",
      "JA", "NEJ", "Privatlivspolitik"}},
    {L::Norwegian,
     {"TREKKE TILBAKE SAMTYKKE?",
      "Du har for øyeblikket samtykket til at {N} deler annonse-ID-en til enheten din med "
      "annonsenettverksselskaper for å vise målrettede annonser i appen basert på dine personlige "
      "preferanser.\n\nNår du trekker tilbake samtykket, opphører lisensen din til å bruke appen "
      "automatisk.\n\nEr du sikker på at du vil trekke tilbake samtykket?",
      "JA", "NEI", "Personvernerklæring"}},
    {L::Polish,
     {"WYCOFAĆ ZGODĘ?",
      "Obecnie wyrażasz zgodę na przekazywanie przez {N} identyfikatora reklamowego Twojego urządzenia firmom z "
      "sieci reklamowych w celu wyświetlania w aplikacji reklam dopasowanych do Twoich osobistych "
      "preferencji.\n\nPo wycofaniu zgody Twoja licencja na korzystanie z aplikacji automatycznie "
      "wygaśnie.\n\nCzy na pewno chcesz wycofać zgodę?",
      "TAK", "NIE", "Polityka prywatności"}},
    {L::Czech,
     {"ODVOLAT SOUHLAS?",
      "V současné době souhlasíte s předáváním reklamního ID vašeho zařízení společností {N} společnostem "
      "reklamních sítí za účelem zobrazování cílené reklamy v aplikaci podle vašich osobních preferencí.\n\nPokud "
      "souhlas odvoláte, vaše licence k používání aplikace automaticky zanikne.\n\nOpravdu chcete svůj souhlas "
      "odvolat?",
      "ANO", "NE", "Zásady ochrany osobních údajů"}},
    {L::Slovak,
     {"ODVOLAŤ SÚHLAS?",
      "V súčasnosti súhlasíte s odovzdávaním reklamného ID vášho zariadenia spoločnosťou {N} spoločnostiam "
      "reklamných sietí na účely zobrazovania cielenej reklamy v aplikácii podľa vašich osobných "
      "preferencií.\n\nAk súhlas odvoláte, vaša licencia na používanie aplikácie automaticky zanikne.\n\nNaozaj "
      "chcete svoj súhlas odvolať?",
      "ÁNO", "NIE", "Zásady ochrany súkromia"}},
    {L::Hungarian,
     {"VISSZAVONJA A HOZZÁJÁRULÁST?",
      "Ön jelenleg hozzájárult, hogy a(z) {N} az eszköze hirdetési azonosítóját hirdetési hálózatokat működtető "
      "cégeknek átadja annak érdekében, hogy az alkalmazásban a személyes preferenciáin alapuló, célzott "
      "hirdetések jelenjenek meg.\n\nHa visszavonja a hozzájárulását, az alkalmazás használatára vonatkozó "
      "licence automatikusan megszűnik.\n\nBiztosan vissza szeretné vonni a hozzájárulását?",
      "IGEN", "NEM", "Adatvédelmi irányelvek"}},
    {L::Estonian,
     {"VÕTTA NÕUSOLEK TAGASI?",
      "Olete praegu andnud nõusoleku, et {N} edastab teie seadme reklaami-ID reklaamivõrgustike ettevõtetele, et "
      "näidata rakenduses teie isiklikel eelistustel põhinevaid sihitud reklaame.\n\nKui võtate nõusoleku tagasi, "
      "lõpeb teie rakenduse kasutamise litsents automaatselt.\n\nKas olete kindel, et soovite oma nõusoleku "
      "tagasi võtta?",
      "JAH", "EI", "Privaatsuspoliitika"}},
    {L::Lithuanian,
     {"ATŠAUKTI SUTIKIMĄ?",
      "Šiuo metu esate sutikę, kad {N} perduotų jūsų įrenginio reklamos ID reklamos tinklų įmonėms, kad "
      "programėlėje būtų rodomos jūsų asmeninius pageidavimus atitinkančios tikslinės reklamos.\n\nAtšaukus "
      "sutikimą, jūsų licencija naudotis programėle automatiškai nustos galioti.\n\nAr tikrai norite atšaukti "
      "sutikimą?",
      "TAIP", "NE", "Privatumo politika"}},
    {L::Romanian,
     {"RETRAGI ACORDUL?",
      "În prezent ți-ai dat acordul ca {N} să dezvăluie ID-ul de publicitate al dispozitivului tău companiilor "
      "din rețele de publicitate, în scopul afișării în aplicație a reclamelor personalizate pe baza preferințelor "
      "tale.\n\nDacă îți retragi acordul, licența ta de utilizare a aplicației încetează automat.\n\nSigur vrei să "
      "îți retragi acordul?",
      "DA", "NU", "Politica de confidențialitate"}},
    {L::Turkish,
     {"ONAY GERİ ALINSIN MI?",
      "Şu anda cihazınızın reklam kimliğinin, uygulamada kişisel tercihlerinize dayalı hedefli reklamlar "
      "göstermek amacıyla {N} tarafından reklam ağı şirketlerine açıklanmasına onay vermiş "
      "durumdasınız.\n\nOnayınızı geri alırsanız, uygulamayı kullanma lisansınız otomatik olarak sona "
      "erer.\n\nOnayınızı geri almak istediğinizden emin misiniz?",
      "EVET", "HAYIR", "Gizlilik politikası"}},
    {L::Indonesian,
     {"TARIK PERSETUJUAN?",
      "Saat ini Anda telah menyetujui pengungkapan ID iklan perangkat Anda oleh {N} kepada perusahaan jaringan "
      "iklan untuk menampilkan iklan bertarget di aplikasi berdasarkan preferensi pribadi Anda.\n\nJika Anda "
      "menarik persetujuan, lisensi Anda untuk menggunakan aplikasi akan berakhir secara otomatis.\n\nApakah Anda "
      "yakin ingin menarik persetujuan Anda?",
      "YA", "TIDAK", "Kebijakan privasi"}},
    {L::Vietnamese,
     {"RÚT LẠI SỰ ĐỒNG Ý?",
      "Bạn hiện đã đồng ý để {N} tiết lộ ID quảng cáo của thiết bị của bạn cho các công ty mạng quảng cáo nhằm "
      "hiển thị quảng cáo được nhắm mục tiêu trong ứng dụng dựa trên sở thích cá nhân của bạn.\n\nKhi bạn rút lại "
      "sự đồng ý, giấy phép sử dụng ứng dụng của bạn sẽ tự động chấm dứt.\n\nBạn có chắc chắn muốn rút lại sự "
      "đồng ý không?",
      "CÓ", "KHÔNG", "Chính sách quyền riêng tư"}},
    {L::Russian,
     {"ОТОЗВАТЬ СОГЛАСИЕ?",
      "Сейчас вы дали согласие на передачу компанией {N} рекламного идентификатора вашего устройства компаниям "
      "рекламных сетей для показа в приложении таргетированной рекламы на основе ваших личных "
      "предпочтений.\n\nЕсли вы отзовёте согласие, ваша лицензия на использование приложения автоматически "
      "прекратится.\n\nВы уверены, что хотите отозвать согласие?",
      "ДА", "НЕТ", "Политика конфиденциальности"}},
    {L::Ukrainian,
     {"ВІДКЛИКАТИ ЗГОДУ?",
      "Зараз ви надали згоду на передачу компанією {N} рекламного ідентифікатора вашого пристрою компаніям "
      "рекламних мереж для показу в застосунку таргетованої реклами на основі ваших особистих "
      "уподобань.\n\nЯкщо ви відкличете згоду, ваша ліцензія на використання застосунку автоматично "
      "припиниться.\n\nВи впевнені, що хочете відкликати згоду?",
      "ТАК", "НІ", "Політика конфіденційності"}},
    {L::Belarusian,
     {"АДКЛІКАЦЬ ЗГОДУ?",
      "Цяпер вы далі згоду на перадачу кампаніяй {N} рэкламнага ідэнтыфікатара вашай прылады кампаніям "
      "рэкламных сетак для паказу ў праграме мэтавай рэкламы на аснове вашых асабістых перавагаў.\n\nКалі вы "
      "адклічаце згоду, ваша ліцэнзія на выкарыстанне праграмы аўтаматычна спыніцца.\n\nВы ўпэўнены, што хочаце "
      "адклікаць згоду?",
      "ТАК", "НЕ", "Палітыка прыватнасці"}},
    {L::Bulgarian,
     {"ОТТЕГЛЯНЕ НА СЪГЛАСИЕТО?",
      "В момента сте дали съгласието си {N} да предоставя рекламния идентификатор на устройството ви на компании "
      "от рекламни мрежи с цел показване в приложението на насочени реклами въз основа на личните ви "
      "предпочитания.\n\nКогато оттеглите съгласието си, лицензът ви за използване на приложението ще се "
      "прекрати автоматично.\n\nСигурни ли сте, че искате да оттеглите съгласието си?",
      "ДА", "НЕ", "Политика за поверителност"}},
    {L::Greek,
     {"ΑΝΑΚΛΗΣΗ ΣΥΝΑΙΝΕΣΗΣ;",
      "Έχετε δώσει τη συναίνεσή σας στη γνωστοποίηση από την {N} του διαφημιστικού αναγνωριστικού της συσκευής "
      "σας σε εταιρείες διαφημιστικών δικτύων με σκοπό την προβολή στοχευμένων διαφημίσεων στην εφαρμογή βάσει "
      "των προσωπικών σας προτιμήσεων.\n\nΑν ανακαλέσετε τη συναίνεσή σας, η άδεια χρήσης της εφαρμογής θα λήξει "
      "αυτόματα.\n\nΕίστε βέβαιοι ότι θέλετε να ανακαλέσετε τη συναίνεσή σας;",
      "ΝΑΙ", "ΟΧΙ", "Πολιτική απορρήτου"}},
    {L::Chinese,
     {"撤回同意？",
      "您目前已同意{N}将您设备的广告标识符披露给广告网络公司，以便在应用中根据您的个人偏好投放定向广告。\n\n"
      "撤回同意后，您使用本应用的许可将自动终止。\n\n您确定要撤回同意吗？",
      "是", "否", "隐私政策"}},
    {L::Japanese,
     {"同意を撤回しますか？",
      "現在あなたは、アプリ内であなたの好みに基づいたターゲット広告を表示する目的で、{N}があなたのデバイスの広告IDを"
      "広告ネットワーク企業に開示することに同意しています。\n\n同意を撤回すると、アプリの利用ライセンスは自動的に"
      "終了します。\n\n本当に同意を撤回しますか？",
      "はい", "いいえ", "プライバシーポリシー"}},
    {L::Korean,
     {"동의를 철회하시겠습니까?",
      "현재 앱에서 개인 선호도에 기반한 맞춤형 광고를 제공할 목적으로 {N}이(가) 기기의 광고 ID를 광고 네트워크 회사에 "
      "공개하는 것에 동의하셨습니다.\n\n동의를 철회하면 앱 사용 라이선스가 자동으로 종료됩니다.\n\n정말로 동의를 "
      "철회하시겠습니까?",
      "예", "아니요", "개인정보 처리방침"}},
    {L::Thai,
     {"เพิกถอนความยินยอม?",
      "ขณะนี้คุณได้ให้ความยินยอมให้ {N} เปิดเผยรหัสโฆษณาของอุปกรณ์ของคุณแก่บริษัทเครือข่ายโฆษณา "
      "เพื่อแสดงโฆษณาที่ตรงกับความชอบส่วนตัวของคุณในแอป\n\nเมื่อคุณเพิกถอนความยินยอม "
      "สิทธิ์การใช้งานแอปของคุณจะสิ้นสุดลงโดยอัตโนมัติ\n\nคุณแน่ใจหรือไม่ว่าต้องการเพิกถอนความยินยอม?",
      "ใช่", "ไม่", "นโยบายความเป็นส่วนตัว"}},
};

// By position: the title, the question, the yes button, the no button and the label of the policy
// link. The question is one string of three paragraphs parted by blank lines: what was agreed to,
// what withdrawing does to the licence, and the final question. As in the consent texts, the name
// is still a mark here and has to be filled in before the text is shown.
constexpr WithdrawTexts kHindiWithdraw{
    "सहमति वापस लें?",
    "आपने अभी {N} को ऐप में आपकी व्यक्तिगत पसंद के आधार पर लक्षित विज्ञापन दिखाने के उद्देश्य से आपके डिवाइस की विज्ञापन आईडी "
    "विज्ञापन नेटवर्क कंपनियों को बताने की सहमति दी हुई है।\n\nसहमति वापस लेने पर ऐप का उपयोग करने का आपका लाइसेंस अपने आप "
    "समाप्त हो जाएगा।\n\nक्या आप वाकई अपनी सहमति वापस लेना चाहते हैं?",
    "हाँ", "नहीं", "गोपनीयता नीति"};

// Shared by the three tables: the compiler takes the text type T and the row count N from the
// table passed in, so a row can be added without touching a count. The result points into a table
// that lives as long as the process, so callers may keep it and must not free it.
template <class T, size_t N>
const T* lookup(const std::pair<L, T> (&table)[N], L language) {
  // The rows are in no sorted order, so they are tried from the top, and the first of two rows for
  // the same language would win. The binding has to be a reference: with a copy of the row, the
  // address returned below would point at a local that is gone after the return.
  for (const auto& [l, texts] : table)
    if (l == language) return &texts;
  // No substitute language is chosen here. The caller sees that the language is not listed and
  // decides itself what to show instead.
  return nullptr;
}

}  // namespace

// Asked from the device service on each call and not stored. companyName and privacyLink take the
// identifier as a parameter instead of calling this, so they give an answer for any identifier
// handed to them.
std::string appIdentifier() { return engine::app().service<engine::Device>().appIdentifier(); }

// Returns a string of its own, so the result does not depend on how long the identifier passed in
// lives. It is a fitting second argument for withName, which puts it in place of the marks.
std::string companyName(std::string_view identifier) {
  // One marker decides. An identifier without it, even an empty one, gets kQuorzelName. The
  // fallback in privacyLink goes the other way: an identifier with none of the markers gets
  // sorvanticPage there, so the two functions have to be looked at together when a marker is added
  // or changed.
  return std::string(containsText(identifier, "com.sorvantic") ? kSorvanticName : kQuorzelName);
}

// The app's setting is asked first, with the built-in link handed over as the default. Nothing is
// kept between calls, so each call asks again. The constants are turned into strings because they
// are passed on as such.
std::string quorzelLink() {
  return engine::app().setting(std::string(kQuorzelLinkSetting), std::string(kDefaultQuorzelLink));
}
// Works like quorzelLink with its own setting and default, so one link can be replaced without
// touching the other. The two results are what privacyLink expects as its pages.
std::string sorvanticLink() {
  return engine::app().setting(std::string(kSorvanticLinkSetting), std::string(kDefaultSorvanticLink));
}

// Chooses between two pages the caller supplies and returns a reference to one of them, not a
// copy. Both strings must outlive the use of the result: with temporaries as arguments the
// reference is good only until the end of the full expression, so a caller that wants to keep the
// link has to copy it.
const std::string& privacyLink(std::string_view identifier, const std::string& quorzelPage,
                               const std::string& sorvanticPage) {
  // The starting value is also the answer for an identifier that holds none of the markers, and it
  // means the pointer is never null at the return.
  const std::string* link = &sorvanticPage;
  // Either of two prefixes leads to this page. For example, com.quor.run contains the first one,
  // so the link moves to quorzelPage, and the next check leaves it there.
  if (containsText(identifier, "com.quor") || containsText(identifier, "ch.quor")) link = &quorzelPage;
  // Comes last and so has the final word: an identifier that held both kinds of marker would end
  // with sorvanticPage. Swapping the two checks would turn that around.
  if (containsText(identifier, "com.sorvantic")) link = &sorvanticPage;
  return *link;
}

void openPrivacyLink(const std::string& quorzelPage, const std::string& sorvanticPage) {
  // The identifier is a temporary string that privacyLink sees through a view; it lives until this
  // whole expression is done, which covers the choice and the opening. The two pages belong to the
  // caller and last for the whole call, so the returned reference stays valid too.
  engine::openURL(privacyLink(appIdentifier(), quorzelPage, sorvanticPage));
}

// Gives the phone's three-letter locale code as the platform service reports it, with no change of
// case or mapping to a system language. Comparing it with a code such as kHindiCode is left to the
// caller.
std::optional<std::string> localeCode() {
  auto code = engine::app().service<engine::PhonePlatform>().services().localeIso3();
  // An empty code becomes no code at all, so callers have a single missing case to test. The
  // presence test has to come first, because looking into an empty optional is undefined. Only the
  // local copy is reset.
  if (code && code->empty()) code.reset();
  return code;
}

// Puts the name in place of each mark in one pass from left to right and leaves the given text
// alone. With the mark {N} and the name Ab, the text x{N}y{N}z becomes xAbyAbz. The tables hold
// raw marks, so their texts have to pass through here before they are shown.
std::string withName(std::string_view text, std::string_view name) {
  std::string out;
  // Room for the whole text and two names, which is as many marks as the consent explanations
  // hold. It merely saves reallocations: with more marks the string grows by itself, and the
  // result is the same.
  out.reserve(text.size() + name.size() * 2);
  // The position in the source text up to which everything has been copied. It counts in text and
  // not in out, whose length drifts away from it as soon as name and mark differ in length.
  size_t from = 0;
  // Each search starts behind the last mark found and looks at the source text, not at the output.
  // A name that itself contained the mark would therefore be inserted as it is and not expanded
  // again.
  for (size_t at = text.find(kNameMark); at != std::string_view::npos; at = text.find(kNameMark, from)) {
    // Copies the stretch between the previous mark and this one, then the name. In x{N}y{N}z the
    // first round has from 0 and at 1 and copies x; the second has from 4 and at 5 and copies y.
    // Two marks side by side give a stretch of length 0, which appends nothing.
    out.append(text.substr(from, at - from)).append(name);
    // Steps over the mark, which keeps it out of the output and moves the search on. This relies
    // on kNameMark not being empty; a length of 0 would find the same place again without end.
    from = at + kNameMark.size();
  }
  // The tail behind the last mark, or the whole text when there was no mark. When the text ends
  // with a mark, from equals its length, which substr allows and answers with an empty piece.
  out.append(text.substr(from));
  return out;
}

// A missing row is reported as nullopt, which a caller can tell apart from a row whose text is
// empty. The view points at a string literal, so it may be kept for as long as the process runs.
std::optional<std::string_view> questionText(engine::SystemLanguage language) {
  // The table entry is itself a view, so returning it copies a pointer and a length, not the
  // characters.
  if (const std::string_view* q = lookup(kQuestions, language)) return *q;
  return std::nullopt;
}
// Takes no language and cannot fail, unlike questionText. The caller must already have established
// that the phone is set to Hindi.
std::string_view hindiQuestion() { return kHindiQuestion; }

// Null for a language without a translation, and that includes languages which do have a
// birth-year question: Finnish, Swedish, Hebrew and Afrikaans are in the question table but have
// no consent row. A caller must test the pointer even after questionText has found something.
const ConsentTexts* consentTexts(engine::SystemLanguage language) { return lookup(kConsent, language); }
// A reference, so there is no null to test. The marks are still in the texts, just as in the rows
// that consentTexts returns.
const ConsentTexts& hindiConsentTexts() { return kHindiConsent; }
// The withdraw table lists the same languages as the consent table, so a language found by
// consentTexts is found here too. A language added to one has to be added to the other to keep
// this true.
const WithdrawTexts* withdrawTexts(engine::SystemLanguage language) { return lookup(kWithdraw, language); }
// The Hindi counterpart of withdrawTexts, to be chosen by the same test of the locale code as the
// consent texts, so that both screens speak one language.
const WithdrawTexts& hindiWithdrawTexts() { return kHindiWithdraw; }

// Moves the caller's index one step on and returns the language, locale code and log text to show
// next. The position is kept by the caller alone; starting from -1 the first call gives step 0,
// English. There are 35 steps, or 36 with Finnish, and after the last one the cycle begins again.
PreviewStep nextPreviewStep(int& index, bool withFinnish) {
  // Built on the first call and kept, since the order of the languages does not change. The list
  // of steps below is made anew on each call because it depends on withFinnish.
  static const std::vector<L> kCycle = {
      L::English,   L::Afrikaans, L::Belarusian, L::Bulgarian, L::Czech,      L::Danish,     L::Dutch,
      L::Estonian,  L::Greek,     L::Hebrew,     L::Korean,    L::Lithuanian, L::Norwegian,  L::Slovak,
      L::Ukrainian, L::German,    L::Italian,    L::Spanish,   L::French,     L::Russian,    L::Vietnamese,
      L::Turkish,   L::Thai,      L::Swedish,    L::Romanian,  L::Portuguese, L::Polish,     L::Japanese,
      L::Indonesian, L::Hungarian, L::Arabic,    L::Chinese};
  std::vector<PreviewStep> steps;
  for (L l : kCycle) {
    // Finnish slips in directly before Arabic, so steps 0 to 29, English to Hungarian, have the
    // same index in both modes. From 30 on they shift: index 30 is Arabic without Finnish, and
    // Finnish with it. A caller should therefore not change withFinnish in the middle of a cycle.
    if (l == L::Arabic && withFinnish) steps.push_back({L::Finnish, "eng", {}});
    // The empty last field asks for the general log line, built from the language's name further
    // down.
    steps.push_back({l, "eng", {}});
  }
  // Hindi is previewed through the locale code while the language field stays Chinese. Code that
  // goes by the language alone would show the Chinese texts in this step, so it also exercises the
  // rule that the code has to be looked at.
  steps.push_back({L::Chinese, kHindiCode, "Hindi"});
  // Keeps the language of the Hindi step and puts the code back to eng, so the pair shows the
  // change from the Hindi texts to those of the language itself.
  steps.push_back({L::Chinese, "eng", "eng"});
  // Closes the round with its own log line. Unknown has a row in the question table, with the
  // English wording, but none in the consent and withdraw tables, so those two lookups return null
  // for this step.
  steps.push_back({L::Unknown, "eng", "Language rotation done"});
  // The remainder wraps the last step to the first: with 35 steps, 34 becomes 35 and then 0. The
  // size is cast to int so that the sum stays signed; in unsigned arithmetic a negative index
  // would turn into a huge number and land on an arbitrary step.
  index = (index + 1) % int(steps.size());
  // In C++ the remainder of a negative number is negative or 0: an index of -5 becomes -4 and is
  // set to the first step here. Without this the cast to size_t below would read far outside the
  // list.
  if (index < 0) index = 0;
  // Refers into the local list, which ends with this call. That is fine for the logging below, and
  // the return hands out a copy.
  const PreviewStep& step = steps[size_t(index)];
  // A step with a log text of its own writes that text unchanged; the others write the word
  // Language and the engine's name for the language. The line appears on every call, so the log
  // shows the order in which the steps were previewed.
  engine::logLine(engine::LogLevel::Debug, step.log.empty() ? "Language: " + std::string(engine::languageName(step.language))
                                                            : std::string(step.log));
  return step;
}

}  // namespace QuorzelPrivacy
