#!/usr/bin/env python3
"""The source of the language files: every key of keys.txt in every shipped language.

Run `python3 assets/Language/translations.py` after adding a key to keys.txt and its texts here;
it rewrites the 46 <Name>.json files (byte-order mark, one {"key","value"} object a line, a line
feed after each, in the order of keys.txt). `--check` only compares and exits 1 on a difference.

Each block below is one key: a line per language, its code, one space, the text. English falls
back to the key itself unless a line "en ..." says otherwise (the identifier keys need one).
Placeholders such as {0} stay as they are; the game fills them after the lookup.
"""
import json
import pathlib
import sys

# Code used in the blocks -> the language's file name.
LANGUAGES = {
    "af": "Afrikaans", "ar": "Arabic", "eu": "Basque", "be": "Belarusian", "bg": "Bulgarian",
    "ca": "Catalan", "cs": "Czech", "da": "Danish", "nl": "Dutch", "en": "English",
    "et": "Estonian", "fo": "Faroese", "fi": "Finnish", "fr": "French", "de": "German",
    "el": "Greek", "he": "Hebrew", "hu": "Hungarian", "is": "Icelandic", "id": "Indonesian",
    "it": "Italian", "ja": "Japanese", "ko": "Korean", "lv": "Latvian", "lt": "Lithuanian",
    "no": "Norwegian", "pl": "Polish", "pt": "Portuguese", "ro": "Romanian", "ru": "Russian",
    "sh": "SerboCroatian", "sk": "Slovak", "sl": "Slovenian", "es": "Spanish", "sv": "Swedish",
    "th": "Thai", "tr": "Turkish", "uk": "Ukrainian", "vi": "Vietnamese", "zh": "ChineseSimplified",
    "hi": "Hindi", "hk": "ChineseHK", "tw": "ChineseTW", "hr": "Croatian", "ms": "Malay",
    "lb": "Luxembourgish",
}

TEXTS = {}


def T(key, block):
    if key in TEXTS:
        raise SystemExit(f"key given twice: {key!r}")
    texts = {}
    for line in block.strip("\n").split("\n"):
        code, _, text = line.strip().partition(" ")
        if code not in LANGUAGES or not text or code in texts:
            raise SystemExit(f"{key!r}: bad line {line!r}")
        texts[code] = text
    TEXTS[key] = texts

# ---- the seats' words and the take/pass button -------------------------------------------------

T("Take", """
af Vat op
ar خُذ
eu Hartu
be Узяць
bg Вземи
ca Agafa
cs Beru
da Tag
nl Pakken
et Võtan
fo Tak
fi Otan
fr Je prends
de Nehmen
el Παίρνω
he לוקח
hu Felveszem
is Tek
id Ambil
it Prendo
ja 取る
ko 가져가기
lv Ņemu
lt Imu
no Tar
pl Biorę
pt Pegar
ro Iau
ru Беру
sh Uzimam
sk Beriem
sl Vzamem
es Recoger
sv Tar
th รับไพ่
tr Alıyorum
uk Беру
vi Nhận bài
zh 收牌
hi उठाओ
hk 收牌
tw 收牌
hr Uzimam
ms Ambil
lb Huelen
""")

T("Pass", """
af Pas
ar تمرير
eu Pasatu
be Пас
bg Пас
ca Passo
cs Pas
da Pas
nl Pas
et Pass
fo Pass
fi Passaan
fr Je passe
de Passen
el Πάσο
he פס
hu Passz
is Pass
id Lewat
it Passo
ja パス
ko 패스
lv Garām
lt Pas
no Pass
pl Pas
pt Passar
ro Pas
ru Пас
sh Dalje
sk Pas
sl Naprej
es Paso
sv Pass
th ผ่าน
tr Pas
uk Пас
vi Bỏ lượt
zh 过
hi पास
hk 過
tw 過
hr Dalje
ms Lepas
lb Passen
""")

T("Done", """
af Klaar
ar تم
eu Eginda
be Усё
bg Готово
ca Fet
cs Hotovo
da Færdig
nl Klaar
et Valmis
fo Liðugt
fi Valmis
fr Terminé
de Fertig
el Τέλος
he סיימתי
hu Kész
is Búið
id Selesai
it Fatto
ja 完了
ko 완료
lv Gatavs
lt Baigta
no Ferdig
pl Gotowe
pt Pronto
ro Gata
ru Всё
sh Gotovo
sk Hotovo
sl Končano
es Listo
sv Klar
th เสร็จ
tr Tamam
uk Усе
vi Xong
zh 完成
hi हो गया
hk 完成
tw 完成
hr Gotovo
ms Selesai
lb Fäerdeg
""")

T("Push On", """
af Speel vinnig klaar
ar إنهاء سريع
eu Aurrera azkar
be Хутка далей
bg Бързо напред
ca Endavant ràpid
cs Rychle dohrát
da Spil hurtigt færdig
nl Snel uitspelen
et Kiiresti edasi
fo Skjótt fram
fi Pelaa loppuun
fr Accélérer
de Schnell zu Ende
el Γρήγορα στο τέλος
he קדימה מהר
hu Gyorsan tovább
is Hratt áfram
id Percepat
it Avanti veloce
ja 早送り
ko 빨리 진행
lv Ātri uz priekšu
lt Greitai toliau
no Spill ferdig raskt
pl Przyspiesz
pt Avançar rápido
ro Înainte rapid
ru Ускорить
sh Brzo dalje
sk Rýchlo dohrať
sl Hitro naprej
es Avanzar rápido
sv Spela klart snabbt
th เร่งเกม
tr Hızlı ilerle
uk Прискорити
vi Tua nhanh
zh 快进
hi तेज़ी से आगे
hk 快進
tw 快轉
hr Brzo dalje
ms Percepat
lb Séier weider
""")

T("It's NOT your turn", """
af Dit is nie jou beurt nie
ar ليس دورك
eu Ez da zure txanda
be Зараз не ваш ход
bg Не е ваш ред
ca No és el teu torn
cs Nejsi na tahu
da Det er ikke din tur
nl Je bent niet aan de beurt
et Praegu pole sinu kord
fo Tað er ikki tín umferð
fi Ei ole sinun vuorosi
fr Ce n'est pas ton tour
de Du bist nicht am Zug
el Δεν είναι η σειρά σου
he זה לא התור שלך
hu Nem te következel
is Það er ekki þín umferð
id Bukan giliranmu
it Non è il tuo turno
ja あなたの番ではありません
ko 당신의 차례가 아닙니다
lv Tagad nav tavs gājiens
lt Dabar ne tavo ėjimas
no Det er ikke din tur
pl To nie twój ruch
pt Não é a sua vez
ro Nu este rândul tău
ru Сейчас не ваш ход
sh Nisi na potezu
sk Nie si na ťahu
sl Nisi na potezi
es No es tu turno
sv Det är inte din tur
th ยังไม่ถึงตาของคุณ
tr Sıra sende değil
uk Зараз не ваш хід
vi Chưa đến lượt bạn
zh 还没轮到你
hi अभी आपकी बारी नहीं है
hk 未輪到你
tw 還沒輪到你
hr Nisi na potezu
ms Bukan giliran anda
lb Du bass net drun
""")

T("It's against rule", """
af Dit is teen die reëls
ar هذه الحركة مخالفة للقواعد
eu Hori ez dago arauen barruan
be Гэта супраць правіл
bg Това е против правилата
ca Això no ho permeten les regles
cs To pravidla nedovolují
da Det er mod reglerne
nl Dat mag niet volgens de regels
et See on reeglite vastane
fo Tað er móti reglunum
fi Säännöt eivät salli sitä
fr Ce coup n'est pas permis
de Das ist nicht erlaubt
el Αυτό είναι αντίθετο με τους κανόνες
he זה נגד החוקים
hu Ez szabálytalan
is Þetta er á móti reglunum
id Itu melanggar aturan
it Mossa non consentita
ja ルール違反です
ko 규칙에 어긋납니다
lv Tas ir pret noteikumiem
lt Tai prieštarauja taisyklėms
no Det er mot reglene
pl Ten ruch jest niezgodny z zasadami
pt Isso vai contra as regras
ro Mutarea nu este permisă
ru Так ходить нельзя
sh To je protiv pravila
sk To pravidlá nedovoľujú
sl To je v nasprotju s pravili
es Eso va contra las reglas
sv Det strider mot reglerna
th ผิดกติกา
tr Bu kurallara aykırı
uk Так ходити не можна
vi Nước đi không hợp lệ
zh 不符合规则
hi यह नियम के विरुद्ध है
hk 不符合規則
tw 不符合規則
hr To je protiv pravila
ms Itu melanggar peraturan
lb Dat ass géint d'Regelen
""")
# ---- the message bar's hints ------------------------------------------------------------------

T("Defend with higher or trump card", """
af Verdedig met 'n hoër kaart of 'n troefkaart
ar دافع بورقة أعلى أو بورقة حكم
eu Defendatu karta altuago batekin edo triunfo batekin
be Адбівайцеся старэйшай картай або козырам
bg Бийте с по-висока карта или с коз
ca Defensa't amb una carta més alta o un triomf
cs Braň se vyšší kartou nebo trumfem
da Forsvar med et højere kort eller en trumf
nl Verdedig met een hogere kaart of een troef
et Löö üle kõrgema kaardi või trumbiga
fo Verj teg við einum hægri korti ella trumfi
fi Puolusta suuremmalla kortilla tai valtilla
fr Défends-toi avec une carte plus forte ou un atout
de Schlage mit einer höheren Karte oder einem Trumpf
el Αμύνσου με μεγαλύτερο φύλλο ή ατού
he הגן עם קלף גבוה יותר או קלף שליט
hu Üss felül nagyobb lappal vagy aduval
is Verstu með hærra spili eða trompi
id Bertahan dengan kartu lebih tinggi atau kartu truf
it Difenditi con una carta più alta o con una briscola
ja 同じスートの上位カードか切り札で防御しよう
ko 더 높은 카드나 트럼프로 방어하세요
lv Aizsargājies ar augstāku kārti vai trumpi
lt Muškite aukštesne korta arba koziriu
no Forsvar deg med et høyere kort eller en trumf
pl Broń się wyższą kartą lub atutem
pt Defenda com uma carta mais alta ou um trunfo
ro Apără-te cu o carte mai mare sau cu un atu
ru Отбивайтесь старшей картой или козырем
sh Brani se jačom kartom ili adutom
sk Bráň sa vyššou kartou alebo tromfom
sl Brani se z višjo karto ali adutom
es Defiéndete con una carta más alta o un triunfo
sv Försvara dig med ett högre kort eller en trumf
th ป้องกันด้วยไพ่ที่สูงกว่าหรือไพ่ทรัมป์
tr Daha yüksek bir kartla ya da kozla savun
uk Відбивайтеся старшою картою або козирем
vi Chặn bằng lá cao hơn hoặc lá chủ
zh 用更大的同花色牌或王牌防守
hi ऊँचे पत्ते या तुरुप से बचाव करें
hk 用更大的同花色牌或王牌防守
tw 用更大的同花色牌或王牌防守
hr Brani se jačom kartom ili adutom
ms Bertahan dengan kad lebih tinggi atau kad truf
lb Verdeedeg dech mat enger méi héijer Kaart oder engem Trumpf
""")

T("Attack with the same ranks of table cards", """
af Val aan met 'n rang wat reeds op die tafel lê
ar هاجم بورقة من رتبة موجودة على الطاولة
eu Eraso mahaian dagoen maila bereko karta batekin
be Падкідвайце карту таго ж значэння, што на стале
bg Подхвърлете карта със същата стойност като на масата
ca Ataca amb un valor que ja és sobre la taula
cs Přihoď kartu hodnoty, která už leží na stole
da Angrib med en værdi, der allerede ligger på bordet
nl Val aan met een waarde die al op tafel ligt
et Käi juurde kaart, mille väärtus on juba laual
fo Leys á við einum virði, sum longu liggur á borðinum
fi Hyökkää arvolla, joka on jo pöydällä
fr Attaque avec une valeur déjà sur la table
de Lege nach: nur Werte, die schon auf dem Tisch liegen
el Επίθεση με αξία που υπάρχει ήδη στο τραπέζι
he תקוף עם ערך שכבר מונח על השולחן
hu Rakj rá olyan értékű lapot, ami már az asztalon van
is Sæktu með gildi sem er þegar á borðinu
id Serang dengan nilai kartu yang sudah ada di meja
it Attacca con un valore già sul tavolo
ja 場に出ている数字と同じカードで攻撃しよう
ko 테이블에 있는 카드와 같은 숫자로 공격하세요
lv Uzbrūc ar vērtību, kas jau ir uz galda
lt Pamesk kortą, kurios vertė jau yra ant stalo
no Angrip med en verdi som allerede ligger på bordet
pl Dorzuć kartę o wartości leżącej już na stole
pt Ataque com um valor que já está na mesa
ro Atacă cu o valoare aflată deja pe masă
ru Подкидывайте карты того же достоинства, что на столе
sh Napadni vrijednošću koja je već na stolu
sk Prihoď kartu hodnoty, ktorá už leží na stole
sl Napadi z vrednostjo, ki je že na mizi
es Ataca con un valor que ya esté en la mesa
sv Anfall med en valör som redan ligger på bordet
th โจมตีด้วยไพ่แต้มเดียวกับที่อยู่บนโต๊ะ
tr Masadaki kartlarla aynı değerde bir kartla saldır
uk Підкидайте карти тієї ж вартості, що на столі
vi Đánh thêm lá cùng số với bài trên bàn
zh 用与桌上相同点数的牌进攻
hi मेज़ पर पड़े पत्तों के समान अंक से हमला करें
hk 用與枱上相同點數的牌進攻
tw 用與桌上相同點數的牌進攻
hr Napadni vrijednošću koja je već na stolu
ms Serang dengan nilai kad yang sudah ada di meja
lb Gräif mat engem Wäert un, deen schonn um Dësch läit
""")

T("Attack with any card", """
af Val aan met enige kaart
ar هاجم بأي ورقة
eu Eraso edozein kartarekin
be Хадзіце любой картай
bg Атакувайте с коя да е карта
ca Ataca amb qualsevol carta
cs Zaútoč libovolnou kartou
da Angrib med et vilkårligt kort
nl Val aan met een willekeurige kaart
et Käi välja ükskõik milline kaart
fo Leys út við hvørjum korti tú vilt
fi Hyökkää millä tahansa kortilla
fr Attaque avec n'importe quelle carte
de Spiele eine beliebige Karte aus
el Επίθεση με οποιοδήποτε φύλλο
he תקוף עם כל קלף
hu Támadj bármelyik lappal
is Sæktu með hvaða spili sem er
id Serang dengan kartu apa saja
it Attacca con una carta qualsiasi
ja 好きなカードで攻撃しよう
ko 아무 카드로나 공격하세요
lv Uzbrūc ar jebkuru kārti
lt Pulk bet kuria korta
no Angrip med et hvilket som helst kort
pl Zaatakuj dowolną kartą
pt Ataque com qualquer carta
ro Atacă cu orice carte
ru Ходите любой картой
sh Napadni bilo kojom kartom
sk Zaútoč ľubovoľnou kartou
sl Napadi s katero koli karto
es Ataca con cualquier carta
sv Anfall med valfritt kort
th โจมตีด้วยไพ่ใบใดก็ได้
tr İstediğin kartla saldır
uk Ходіть будь-якою картою
vi Đánh bất kỳ lá nào
zh 可以用任意一张牌进攻
hi किसी भी पत्ते से हमला करें
hk 可以用任何一張牌進攻
tw 可以用任何一張牌進攻
hr Napadni bilo kojom kartom
ms Serang dengan mana-mana kad
lb Gräif mat enger Kaart vun denger Wiel un
""")

# ---- the end of a game -------------------------------------------------------------------------

T("It's a draw", """
af Dis gelykop
ar تعادل
eu Berdinketa
be Нічыя
bg Равен
ca Empat
cs Remíza
da Uafgjort
nl Gelijkspel
et Viik
fo Javnleikur
fi Tasapeli
fr Match nul
de Unentschieden
el Ισοπαλία
he תיקו
hu Döntetlen
is Jafntefli
id Seri
it Pareggio
ja 引き分け
ko 무승부
lv Neizšķirts
lt Lygiosios
no Uavgjort
pl Remis
pt Empate
ro Egalitate
ru Ничья
sh Neriješeno
sk Remíza
sl Neodločeno
es Empate
sv Oavgjort
th เสมอ
tr Berabere
uk Нічия
vi Hòa
zh 平局
hi मुकाबला बराबर रहा
hk 和局
tw 平手
hr Neriješeno
ms Seri
lb Onentschidden
""")

T("{0} Lose", """
af {0} verloor
ar {0} خسر
eu {0}(e)k galdu du
be {0} прайграў
bg {0} загуби
ca {0} perd
cs {0} prohrává
da {0} taber
nl {0} verliest
et {0} kaotas
fo {0} tapir
fi {0} hävisi
fr {0} a perdu
de {0} verliert
el {0} έχασε
he {0} הפסיד
hu {0} vesztett
is {0} tapar
id {0} kalah
it {0} ha perso
ja {0}の負け
ko {0} 패배
lv {0} zaudē
lt {0} pralaimėjo
no {0} taper
pl {0} przegrywa
pt {0} perdeu
ro {0} a pierdut
ru {0} проиграл
sh {0} gubi
sk {0} prehráva
sl {0} izgubi
es {0} pierde
sv {0} förlorar
th {0} แพ้
tr {0} kaybetti
uk {0} програв
vi {0} thua
zh {0} 输了
hi {0} हार गया
hk {0} 輸咗
tw {0} 輸了
hr {0} gubi
ms {0} kalah
lb {0} verléiert
""")

T("You Lose", """
af Jy verloor
ar لقد خسرت
eu Galdu duzu
be Вы прайгралі
bg Загубихте
ca Has perdut
cs Prohrál jsi
da Du tabte
nl Je verliest
et Sa kaotasid
fo Tú tapti
fi Hävisit
fr Tu as perdu
de Du verlierst
el Έχασες
he הפסדת
hu Vesztettél
is Þú tapaðir
id Kamu kalah
it Hai perso
ja あなたの負け
ko 패배했습니다
lv Tu zaudēji
lt Jūs pralaimėjote
no Du tapte
pl Przegrywasz
pt Você perdeu
ro Ai pierdut
ru Вы проиграли
sh Izgubio si
sk Prehral si
sl Izgubil si
es Has perdido
sv Du förlorade
th คุณแพ้
tr Kaybettin
uk Ви програли
vi Bạn thua
zh 你输了
hi आप हार गए
hk 你輸咗
tw 你輸了
hr Izgubio si
ms Anda kalah
lb Du hues verluer
""")

T("Game Progress Saved", """
af Spelvordering gestoor
ar تم حفظ تقدم اللعبة
eu Partidaren aurrerapena gorde da
be Прагрэс гульні захаваны
bg Напредъкът в играта е запазен
ca S'ha desat la partida
cs Průběh hry uložen
da Spillet er gemt
nl Spelvoortgang opgeslagen
et Mängu seis salvestatud
fo Framgongdin í spælinum er goymd
fi Pelin tilanne tallennettu
fr Partie sauvegardée
de Spielstand gespeichert
el Η πρόοδος του παιχνιδιού αποθηκεύτηκε
he התקדמות המשחק נשמרה
hu Játékállás mentve
is Staða leiksins vistuð
id Progres permainan disimpan
it Partita salvata
ja ゲームの進行状況を保存しました
ko 게임 진행 상황이 저장되었습니다
lv Spēles gaita saglabāta
lt Žaidimo eiga išsaugota
no Spillet er lagret
pl Zapisano postęp gry
pt Progresso do jogo salvo
ro Progresul jocului a fost salvat
ru Игра сохранена
sh Tok igre je spremljen
sk Priebeh hry uložený
sl Potek igre je shranjen
es Progreso de la partida guardado
sv Spelet har sparats
th บันทึกความคืบหน้าของเกมแล้ว
tr Oyun ilerlemesi kaydedildi
uk Гру збережено
vi Đã lưu tiến trình ván chơi
zh 游戏进度已保存
hi खेल की प्रगति सहेज ली गई
hk 遊戲進度已儲存
tw 遊戲進度已儲存
hr Tijek igre je spremljen
ms Kemajuan permainan disimpan
lb Spillstand gespäichert
""")
# ---- the settings -----------------------------------------------------------------------------

T("Equal mode", """
af Gelyke modus
ar الوضع المتساوي
eu Modu berdina
be Па адной карце
bg По една карта
ca Mode equitatiu
cs Po jedné kartě
da Ét kort ad gangen
nl Om de beurt één kaart
et Kordamööda üks kaart
fo Eitt kort í senn
fi Kortti kerrallaan
fr Une carte à la fois
de Reihum je eine Karte
el Ένα φύλλο τη φορά
he קלף אחד בכל פעם
hu Egyesével
is Eitt spil í einu
id Satu per satu
it Una carta a turno
ja 1枚ずつ補充
ko 한 장씩 보충
lv Pa vienai kārtij
lt Po vieną kortą
no Ett kort om gangen
pl Po jednej karcie
pt Uma carta por vez
ro Câte o carte
ru По одной карте
sh Jedna po jedna karta
sk Po jednej karte
sl Po ena karta
es Una carta por turno
sv Ett kort i taget
th จั่วทีละใบ
tr Sırayla birer kart
uk По одній карті
vi Rút từng lá
zh 轮流各补一张
hi एक-एक पत्ता
hk 輪流各補一張
tw 輪流各補一張
hr Jedna po jedna karta
ms Satu demi satu
lb All eng Kaart
""")

T("Standard mode", """
af Standaard modus
ar الوضع القياسي
eu Modu arrunta
be Звычайны
bg Стандартен
ca Mode estàndard
cs Standardní
da Standard
nl Standaard
et Tavaline
fo Vanligt
fi Tavallinen
fr Standard
de Standard
el Κανονικό
he רגיל
hu Normál
is Venjulegt
id Standar
it Standard
ja 通常
ko 기본
lv Standarta
lt Standartinis
no Standard
pl Standardowy
pt Padrão
ro Standard
ru Обычный
sh Standardno
sk Štandardný
sl Običajno
es Estándar
sv Standard
th มาตรฐาน
tr Standart
uk Звичайний
vi Tiêu chuẩn
zh 标准
hi सामान्य
hk 標準
tw 標準
hr Standardno
ms Standard
lb Standard
""")

T("{0} out of {1}", """
af {0} uit {1}
ar {0} من {1}
eu {1}tik {0}
be {0} з {1}
bg {0} от {1}
ca {0} de {1}
cs {0} z {1}
da {0} af {1}
nl {0} van {1}
et {0}/{1}
fo {0} av {1}
fi {0}/{1}
fr {0} sur {1}
de {0} von {1}
el {0} από {1}
he {0} מתוך {1}
hu {1}-ből {0}
is {0} af {1}
id {0} dari {1}
it {0} su {1}
ja {1}回中{0}回
ko {1}판 중 {0}승
lv {0} no {1}
lt {0} iš {1}
no {0} av {1}
pl {0} z {1}
pt {0} de {1}
ro {0} din {1}
ru {0} из {1}
sh {0} od {1}
sk {0} z {1}
sl {0} od {1}
es {0} de {1}
sv {0} av {1}
th {0} จาก {1}
tr {1} oyunda {0}
uk {0} з {1}
vi {0} trên {1}
zh {1} 局中 {0} 局
hi {1} में से {0}
hk {1} 局中 {0} 局
tw {1} 局中 {0} 局
hr {0} od {1}
ms {0} daripada {1}
lb {0} vu {1}
""")

T("cards", """
af kaarte
ar ورقة
eu karta
be карт
bg карти
ca cartes
cs karet
da kort
nl kaarten
et kaarti
fo kort
fi korttia
fr cartes
de Karten
el φύλλα
he קלפים
hu lap
is spil
id kartu
it carte
ja 枚
ko 장
lv kārtis
lt kortos
no kort
pl kart
pt cartas
ro cărți
ru карт
sh karata
sk kariet
sl kart
es cartas
sv kort
th ใบ
tr kart
uk карт
vi lá
zh 张
hi पत्ते
hk 張
tw 張
hr karata
ms kad
lb Kaarten
""")

T("The configuration takes effect after opening the transfer", """
af Hierdie instelling werk eers wanneer oordrag aangeskakel is
ar يسري هذا الإعداد بعد تفعيل التحويل
eu Ezarpen hau transferentzia aktibatzean sartuko da indarrean
be Налада дзейнічае, калі ўключаны перавод
bg Настройката действа, след като включите прехвърлянето
ca Aquest ajust s'aplica quan s'activa la transferència
cs Nastavení platí až po zapnutí přehazování
da Indstillingen virker, når videresendelse er slået til
nl Deze instelling werkt pas als doorschuiven aan staat
et See seade kehtib, kui edasiandmine on sisse lülitatud
fo Henda stilling virkar, tá ið víðarisending er tendrað
fi Asetus tulee voimaan, kun siirto on käytössä
fr Ce réglage s'applique une fois le transfert activé
de Diese Einstellung gilt erst, wenn das Weiterschieben aktiviert ist
el Η ρύθμιση ισχύει όταν ενεργοποιηθεί η μεταβίβαση
he ההגדרה תחול לאחר הפעלת ההעברה
hu A beállítás az áttolás bekapcsolása után érvényes
is Stillingin gildir þegar framsending er virk
id Pengaturan ini berlaku setelah oper diaktifkan
it L'opzione vale dopo aver attivato il passaggio
ja この設定は「パス回し」をオンにすると有効になります
ko 이 설정은 넘기기를 켠 후에 적용됩니다
lv Iestatījums darbojas, kad ir ieslēgta pārsūtīšana
lt Nustatymas galioja įjungus permetimą
no Innstillingen gjelder når videresending er slått på
pl Ustawienie działa po włączeniu przekładania
pt A configuração vale depois de ativar a transferência
ro Setarea se aplică după activarea transferului
ru Настройка действует, когда включён перевод
sh Postavka vrijedi kad je prebacivanje uključeno
sk Nastavenie platí po zapnutí prehadzovania
sl Nastavitev velja, ko je vklopljen prenos
es El ajuste se aplica al activar la transferencia
sv Inställningen gäller när vidareskickning är på
th การตั้งค่านี้มีผลเมื่อเปิดการโยนไพ่ต่อ
tr Bu ayar, aktarma açıldığında geçerli olur
uk Налаштування діє, коли ввімкнено переведення
vi Cài đặt này có hiệu lực khi bật chuyển bài
zh 开启转移后此设置才会生效
hi यह सेटिंग ट्रांसफ़र चालू करने पर लागू होगी
hk 開啟轉移後此設定才會生效
tw 開啟轉移後此設定才會生效
hr Postavka vrijedi kad je prebacivanje uključeno
ms Tetapan ini berkuat kuasa selepas pindahan dihidupkan
lb D'Astellung gëllt eréischt, wann d'Weiderginn aktivéiert ass
""")

T("System", """
af Stelsel
ar النظام
eu Sistema
be Сістэмная
bg Системен
ca Sistema
cs Systém
da System
nl Systeem
et Süsteem
fo Skipan
fi Järjestelmä
fr Système
de System
el Σύστημα
he מערכת
hu Rendszer
is Kerfi
id Sistem
it Sistema
ja システム
ko 시스템
lv Sistēmas
lt Sistemos
no System
pl Systemowy
pt Sistema
ro Sistem
ru Системный
sh Sistemski
sk Systémový
sl Sistemski
es Sistema
sv System
th ระบบ
tr Sistem
uk Системна
vi Hệ thống
zh 跟随系统
hi सिस्टम
hk 跟隨系統
tw 跟隨系統
hr Sustavski
ms Sistem
lb System
""")

T("Language", """
af Taal
ar اللغة
eu Hizkuntza
be Мова
bg Език
ca Idioma
cs Jazyk
da Sprog
nl Taal
et Keel
fo Mál
fi Kieli
fr Langue
de Sprache
el Γλώσσα
he שפה
hu Nyelv
is Tungumál
id Bahasa
it Lingua
ja 言語
ko 언어
lv Valoda
lt Kalba
no Språk
pl Język
pt Idioma
ro Limbă
ru Язык
sh Jezik
sk Jazyk
sl Jezik
es Idioma
sv Språk
th ภาษา
tr Dil
uk Мова
vi Ngôn ngữ
zh 语言
hi भाषा
hk 語言
tw 語言
hr Jezik
ms Bahasa
lb Sprooch
""")
# ---- the rating panel -------------------------------------------------------------------------

T("_invite_to_rate_title", """
en Enjoying Tolvar?
af Geniet jy Tolvar?
ar هل تستمتع بلعبة Tolvar؟
eu Gustatzen zaizu Tolvar?
be Падабаецца Tolvar?
bg Харесва ли ви Tolvar?
ca T'agrada Tolvar?
cs Baví tě Tolvar?
da Kan du lide Tolvar?
nl Vind je Tolvar leuk?
et Kas Tolvar meeldib sulle?
fo Dámar tú Tolvar?
fi Pidätkö Tolvarista?
fr Tu aimes Tolvar ?
de Gefällt dir Tolvar?
el Σου αρέσει το Tolvar;
he נהנים מ־Tolvar?
hu Tetszik a Tolvar?
is Líkar þér Tolvar?
id Suka main Tolvar?
it Ti piace Tolvar?
ja Tolvarを楽しんでいますか？
ko Tolvar가 마음에 드시나요?
lv Vai tev patīk Tolvar?
lt Ar jums patinka Tolvar?
no Liker du Tolvar?
pl Podoba ci się Tolvar?
pt Está gostando de Tolvar?
ro Îți place Tolvar?
ru Нравится Tolvar?
sh Sviđa li ti se Tolvar?
sk Baví ťa Tolvar?
sl Ti je Tolvar všeč?
es ¿Te gusta Tolvar?
sv Gillar du Tolvar?
th ชอบเล่น Tolvar ไหม?
tr Tolvar'ı sevdin mi?
uk Подобається Tolvar?
vi Bạn có thích Tolvar không?
zh 喜欢 Tolvar 吗？
hi क्या आपको Tolvar पसंद आ रहा है?
hk 喜歡 Tolvar 嗎？
tw 喜歡 Tolvar 嗎？
hr Sviđa li ti se Tolvar?
ms Suka bermain Tolvar?
lb Gefält dir Tolvar?
""")

T("_invite_to_rate_content", """
en If you like the game, please give it a rating. It only takes a moment!
af As jy van die speletjie hou, gee dit asseblief 'n gradering. Dit neem net 'n oomblik!
ar إذا أعجبتك اللعبة فيرجى تقييمها. لن يستغرق ذلك سوى لحظة!
eu Jokoa gustatzen bazaizu, balora ezazu. Une bat besterik ez da!
be Калі гульня вам падабаецца, ацаніце яе. Гэта зойме ўсяго хвіліну!
bg Ако играта ви харесва, моля, оценете я. Отнема само миг!
ca Si t'agrada el joc, valora'l, si us plau. Només és un moment!
cs Jestli tě hra baví, ohodnoť ji prosím. Zabere to jen chvilku!
da Hvis du kan lide spillet, så giv det en bedømmelse. Det tager kun et øjeblik!
nl Vind je het spel leuk? Geef het dan een beoordeling. Het duurt maar even!
et Kui mäng sulle meeldib, palun hinda seda. See võtab vaid hetke!
fo Dámar tú spælið, so gev tí eina meting. Tað tekur bara eina løtu!
fi Jos pidät pelistä, arvioi se. Se vie vain hetken!
fr Si le jeu te plaît, donne-lui une note. Ça ne prend qu'un instant !
de Wenn dir das Spiel gefällt, bewerte es bitte. Es dauert nur einen Moment!
el Αν σου αρέσει το παιχνίδι, βαθμολόγησέ το. Παίρνει μόνο μια στιγμή!
he אם המשחק מוצא חן בעיניך, נשמח לדירוג. זה ייקח רק רגע!
hu Ha tetszik a játék, kérjük, értékeld. Csak egy pillanat!
is Ef þér líkar leikurinn, gefðu honum endilega einkunn. Það tekur bara augnablik!
id Kalau kamu suka gamenya, beri nilai ya. Hanya sebentar!
it Se il gioco ti piace, lascia una valutazione. Ci vuole solo un attimo!
ja 気に入ったら評価をお願いします。すぐに終わります！
ko 게임이 마음에 드셨다면 평가를 남겨 주세요. 잠깐이면 됩니다!
lv Ja spēle tev patīk, lūdzu, novērtē to. Tas aizņems tikai mirkli!
lt Jei žaidimas patinka, įvertinkite jį. Tai užtruks tik akimirką!
no Liker du spillet, så gi det gjerne en vurdering. Det tar bare et øyeblikk!
pl Jeśli gra ci się podoba, oceń ją. To zajmie tylko chwilę!
pt Se você gosta do jogo, avalie-o. Leva só um instante!
ro Dacă îți place jocul, te rugăm să îl evaluezi. Durează doar o clipă!
ru Если вам нравится игра, пожалуйста, оцените её. Это займёт всего минуту!
sh Ako ti se igra sviđa, molimo ocijeni je. Treba samo trenutak!
sk Ak ťa hra baví, ohodnoť ju, prosím. Zaberie to len chvíľku!
sl Če ti je igra všeč, jo oceni. Vzame le trenutek!
es Si te gusta el juego, valóralo, por favor. ¡Solo te llevará un momento!
sv Om du gillar spelet, ge det gärna ett betyg. Det tar bara ett ögonblick!
th ถ้าชอบเกมนี้ ช่วยให้คะแนนหน่อยนะ ใช้เวลาแค่ครู่เดียว!
tr Oyunu beğendiysen lütfen puan ver. Sadece bir dakikanı alır!
uk Якщо гра вам подобається, будь ласка, оцініть її. Це займе лише хвилину!
vi Nếu bạn thích trò chơi, hãy đánh giá nhé. Chỉ mất một chút thôi!
zh 如果你喜欢这款游戏，请给它评个分吧，只需片刻！
hi अगर आपको यह खेल पसंद है, तो कृपया इसे रेटिंग दें। बस एक पल लगेगा!
hk 如果你喜歡這款遊戲，請給它評分，只需一會兒！
tw 如果你喜歡這款遊戲，請給它評分，只需片刻！
hr Ako ti se igra sviđa, molimo ocijeni je. Treba samo trenutak!
ms Jika anda suka permainan ini, sila beri penilaian. Ia hanya mengambil masa seketika!
lb Wann dir d'Spill gefält, bewäert et w.e.g. Et dauert nëmmen ee Moment!
""")

T("_feedback", """
en Feedback
af Terugvoer
ar ملاحظات
eu Iritzia
be Водгук
bg Обратна връзка
ca Comentaris
cs Zpětná vazba
da Feedback
nl Feedback
et Tagasiside
fo Afturboðan
fi Palaute
fr Avis
de Feedback
el Σχόλια
he משוב
hu Visszajelzés
is Endurgjöf
id Masukan
it Commenti
ja フィードバック
ko 의견 보내기
lv Atsauksmes
lt Atsiliepimas
no Tilbakemelding
pl Opinia
pt Comentários
ro Părere
ru Отзыв
sh Povratna informacija
sk Spätná väzba
sl Povratne informacije
es Comentarios
sv Återkoppling
th ความคิดเห็น
tr Geri bildirim
uk Відгук
vi Góp ý
zh 意见反馈
hi प्रतिक्रिया
hk 意見回饋
tw 意見回饋
hr Povratna informacija
ms Maklum balas
lb Feedback
""")

T("_cancel", """
en Cancel
af Kanselleer
ar إلغاء
eu Utzi
be Скасаваць
bg Отказ
ca Cancel·la
cs Zrušit
da Annuller
nl Annuleren
et Loobu
fo Ógilda
fi Peruuta
fr Annuler
de Abbrechen
el Άκυρο
he ביטול
hu Mégse
is Hætta við
id Batal
it Annulla
ja キャンセル
ko 취소
lv Atcelt
lt Atšaukti
no Avbryt
pl Anuluj
pt Cancelar
ro Anulează
ru Отмена
sh Odustani
sk Zrušiť
sl Prekliči
es Cancelar
sv Avbryt
th ยกเลิก
tr İptal
uk Скасувати
vi Hủy
zh 取消
hi रद्द करें
hk 取消
tw 取消
hr Odustani
ms Batal
lb Ofbriechen
""")

T("_not_now", """
en Not now
af Nie nou nie
ar ليس الآن
eu Orain ez
be Не зараз
bg Не сега
ca Ara no
cs Teď ne
da Ikke nu
nl Niet nu
et Mitte praegu
fo Ikki nú
fi Ei nyt
fr Plus tard
de Nicht jetzt
el Όχι τώρα
he לא עכשיו
hu Most nem
is Ekki núna
id Nanti saja
it Non ora
ja 今はしない
ko 나중에
lv Ne tagad
lt Ne dabar
no Ikke nå
pl Nie teraz
pt Agora não
ro Nu acum
ru Не сейчас
sh Ne sada
sk Teraz nie
sl Ne zdaj
es Ahora no
sv Inte nu
th ไว้ทีหลัง
tr Şimdi değil
uk Не зараз
vi Để sau
zh 以后再说
hi अभी नहीं
hk 稍後再說
tw 以後再說
hr Ne sada
ms Bukan sekarang
lb Net elo
""")
# ---- the table's buttons and windows -----------------------------------------------------------

T("Yes", """
af Ja
ar نعم
eu Bai
be Так
bg Да
ca Sí
cs Ano
da Ja
nl Ja
et Jah
fo Ja
fi Kyllä
fr Oui
de Ja
el Ναι
he כן
hu Igen
is Já
id Ya
it Sì
ja はい
ko 예
lv Jā
lt Taip
no Ja
pl Tak
pt Sim
ro Da
ru Да
sh Da
sk Áno
sl Da
es Sí
sv Ja
th ใช่
tr Evet
uk Так
vi Có
zh 是
hi हाँ
hk 是
tw 是
hr Da
ms Ya
lb Jo
""")

T("No", """
af Nee
ar لا
eu Ez
be Не
bg Не
ca No
cs Ne
da Nej
nl Nee
et Ei
fo Nei
fi Ei
fr Non
de Nein
el Όχι
he לא
hu Nem
is Nei
id Tidak
it No
ja いいえ
ko 아니요
lv Nē
lt Ne
no Nei
pl Nie
pt Não
ro Nu
ru Нет
sh Ne
sk Nie
sl Ne
es No
sv Nej
th ไม่
tr Hayır
uk Ні
vi Không
zh 否
hi नहीं
hk 否
tw 否
hr Ne
ms Tidak
lb Neen
""")

T("Undo", """
af Ontdoen
ar تراجع
eu Desegin
be Адмяніць
bg Отмяна
ca Desfés
cs Zpět
da Fortryd
nl Ongedaan
et Võta tagasi
fo Angra
fi Kumoa
fr Annuler
de Zurück
el Αναίρεση
he ביטול מהלך
hu Vissza
is Afturkalla
id Urungkan
it Annulla
ja 一手戻す
ko 되돌리기
lv Atsaukt
lt Atšaukti
no Angre
pl Cofnij
pt Desfazer
ro Anulează
ru Отменить
sh Poništi
sk Späť
sl Razveljavi
es Deshacer
sv Ångra
th ย้อนกลับ
tr Geri al
uk Скасувати
vi Hoàn tác
zh 悔牌
hi पूर्ववत करें
hk 悔牌
tw 悔牌
hr Poništi
ms Buat asal
lb Réckgängeg
""")

T("Restart", """
af Begin oor
ar إعادة البدء
eu Berrabiarazi
be Пачаць зноў
bg Отначало
ca Reinicia
cs Znovu
da Start forfra
nl Opnieuw
et Alusta uuesti
fo Byrja umaftur
fi Aloita alusta
fr Recommencer
de Neu starten
el Από την αρχή
he התחל מחדש
hu Újrakezdés
is Byrja aftur
id Mulai ulang
it Ricomincia
ja やり直す
ko 다시 시작
lv Sākt no jauna
lt Pradėti iš naujo
no Start på nytt
pl Od nowa
pt Reiniciar
ro Reîncepe
ru Заново
sh Ispočetka
sk Znova
sl Znova
es Reiniciar
sv Börja om
th เริ่มใหม่
tr Yeniden başla
uk Заново
vi Chơi lại
zh 重新开始
hi फिर से शुरू करें
hk 重新開始
tw 重新開始
hr Ispočetka
ms Mula semula
lb Nei ufänken
""")

T("Transfer", """
af Gee aan
ar تحويل
eu Transferitu
be Перавесці
bg Прехвърли
ca Transfereix
cs Přehodit
da Send videre
nl Doorschuiven
et Anna edasi
fo Send víðari
fi Siirrä
fr Transférer
de Weiterschieben
el Μεταβίβαση
he העבר
hu Áttolás
is Senda áfram
id Oper
it Passa
ja パス回し
ko 넘기기
lv Pārsūtīt
lt Permesti
no Send videre
pl Przełóż
pt Transferir
ro Transferă
ru Перевести
sh Prebaci
sk Prehodiť
sl Prenesi
es Transferir
sv Skicka vidare
th โยนต่อ
tr Aktar
uk Перевести
vi Chuyển bài
zh 转移
hi आगे बढ़ाएँ
hk 轉移
tw 轉移
hr Prebaci
ms Pindah
lb Weiderginn
""")

T("Defend", """
af Verdedig
ar دفاع
eu Defendatu
be Адбіцца
bg Бий
ca Defensa't
cs Bránit
da Forsvar
nl Verdedigen
et Löö üle
fo Verj
fi Puolusta
fr Défendre
de Schlagen
el Άμυνα
he הגן
hu Ütés
is Verjast
id Bertahan
it Difenditi
ja 防御する
ko 방어하기
lv Aizsargāties
lt Mušti
no Forsvar
pl Broń się
pt Defender
ro Apără-te
ru Отбиться
sh Brani se
sk Brániť
sl Brani se
es Defender
sv Försvara
th ป้องกัน
tr Savun
uk Відбитися
vi Chặn bài
zh 防守
hi बचाव करें
hk 防守
tw 防守
hr Brani se
ms Bertahan
lb Verdeedegen
""")

T("Choose the card to beat", """
af Kies die kaart om te klop
ar اختر الورقة التي تريد ضربها
eu Aukeratu gainditu beharreko karta
be Выберыце карту, якую біць
bg Изберете картата, която да биете
ca Tria la carta que vols guanyar
cs Vyber kartu, kterou přebiješ
da Vælg det kort, der skal stikkes
nl Kies de kaart die je slaat
et Vali kaart, mida üle lüüa
fo Vel kortið, sum skal verjast
fi Valitse kortti, jonka kaadat
fr Choisis la carte à battre
de Wähle die Karte, die du schlägst
el Διάλεξε το φύλλο που θα κόψεις
he בחר את הקלף שאותו תכה
hu Válaszd ki, melyik lapot ütöd
is Veldu spilið sem á að taka
id Pilih kartu yang akan dikalahkan
it Scegli la carta da battere
ja 防御する相手のカードを選ぼう
ko 막을 카드를 고르세요
lv Izvēlies kārti, ko nosist
lt Pasirinkite kortą, kurią mušite
no Velg kortet du skal stikke
pl Wybierz kartę do pobicia
pt Escolha a carta a cobrir
ro Alege cartea pe care o bați
ru Выберите карту, которую бить
sh Odaberi kartu koju tučeš
sk Vyber kartu, ktorú prebiješ
sl Izberi karto, ki jo boš pobil
es Elige la carta que vas a cubrir
sv Välj kortet du ska sticka
th เลือกไพ่ที่จะป้องกัน
tr Keseceğin kartı seç
uk Виберіть карту, яку бити
vi Chọn lá bài cần chặn
zh 选择要压住的牌
hi वह पत्ता चुनें जिसे काटना है
hk 選擇要壓住的牌
tw 選擇要壓住的牌
hr Odaberi kartu koju tučeš
ms Pilih kad yang hendak dikalahkan
lb Wiel d'Kaart, déi s de schléis
""")

T("Leave the game? Your game is saved.", """
af Verlaat die spel? Jou spel is gestoor.
ar هل تريد مغادرة اللعبة؟ تم حفظ لعبتك.
eu Partidatik irten? Zure partida gorde da.
be Выйсці з гульні? Гульня захавана.
bg Да напуснете ли играта? Играта ви е запазена.
ca Vols sortir? La partida està desada.
cs Opustit hru? Hra je uložena.
da Forlad spillet? Dit spil er gemt.
nl Het spel verlaten? Je spel is opgeslagen.
et Lahkuda mängust? Mäng on salvestatud.
fo Fara úr spælinum? Spælið er goymt.
fi Poistutaanko pelistä? Peli on tallennettu.
fr Quitter la partie ? Ta partie est sauvegardée.
de Spiel verlassen? Dein Spiel ist gespeichert.
el Έξοδος από το παιχνίδι; Το παιχνίδι σου έχει αποθηκευτεί.
he לצאת מהמשחק? המשחק שלך נשמר.
hu Kilépsz? A játékállás mentve van.
is Hætta í leiknum? Leikurinn er vistaður.
id Keluar dari permainan? Permainanmu sudah disimpan.
it Uscire dalla partita? La partita è salvata.
ja ゲームを終了しますか？進行状況は保存されています。
ko 게임을 나가시겠습니까? 게임은 저장되어 있습니다.
lv Iziet no spēles? Spēle ir saglabāta.
lt Išeiti iš žaidimo? Žaidimas išsaugotas.
no Forlate spillet? Spillet ditt er lagret.
pl Wyjść z gry? Twoja gra jest zapisana.
pt Sair do jogo? Seu jogo está salvo.
ro Părăsești jocul? Jocul tău este salvat.
ru Выйти из игры? Игра сохранена.
sh Napustiti igru? Igra je spremljena.
sk Opustiť hru? Hra je uložená.
sl Zapustiš igro? Igra je shranjena.
es ¿Salir de la partida? Tu partida está guardada.
sv Lämna spelet? Ditt spel är sparat.
th ออกจากเกมไหม? เกมของคุณถูกบันทึกไว้แล้ว
tr Oyundan çıkılsın mı? Oyunun kaydedildi.
uk Вийти з гри? Гру збережено.
vi Rời ván chơi? Ván của bạn đã được lưu.
zh 要离开游戏吗？你的游戏已保存。
hi खेल छोड़ें? आपका खेल सहेजा गया है।
hk 要離開遊戲嗎？你的遊戲已儲存。
tw 要離開遊戲嗎？你的遊戲已儲存。
hr Napustiti igru? Igra je spremljena.
ms Tinggalkan permainan? Permainan anda telah disimpan.
lb D'Spill verloossen? Däi Spill ass gespäichert.
""")

T("Restart? This game counts as lost.", """
af Begin oor? Hierdie spel tel as 'n verlies.
ar هل تريد إعادة البدء؟ ستُحتسب هذه اللعبة خسارة.
eu Berriro hasi? Partida hau galdutzat joko da.
be Пачаць зноў? Гэтая гульня лічыцца прайгранай.
bg Отначало? Тази игра се брои за загубена.
ca Tornar a començar? Aquesta partida compta com a perduda.
cs Začít znovu? Tato hra se počítá jako prohraná.
da Start forfra? Dette spil tæller som tabt.
nl Opnieuw beginnen? Dit spel telt als verloren.
et Alustada uuesti? See mäng loetakse kaotatuks.
fo Byrja umaftur? Hetta spælið verður roknað sum tapt.
fi Aloitetaanko alusta? Tämä peli lasketaan hävityksi.
fr Recommencer ? Cette partie comptera comme perdue.
de Neu starten? Dieses Spiel zählt als verloren.
el Από την αρχή; Αυτό το παιχνίδι μετράει ως ήττα.
he להתחיל מחדש? המשחק הזה ייחשב כהפסד.
hu Újrakezded? Ez a játszma vereségnek számít.
is Byrja aftur? Þessi leikur telst tapaður.
id Mulai ulang? Permainan ini dihitung kalah.
it Ricominciare? Questa partita conta come persa.
ja やり直しますか？このゲームは負けとして記録されます。
ko 다시 시작할까요? 이 게임은 패배로 기록됩니다.
lv Sākt no jauna? Šī spēle tiks uzskatīta par zaudētu.
lt Pradėti iš naujo? Šis žaidimas bus laikomas pralaimėtu.
no Starte på nytt? Dette spillet teller som tapt.
pl Zacząć od nowa? Ta gra zostanie uznana za przegraną.
pt Reiniciar? Este jogo conta como derrota.
ro Reîncepi? Acest joc se consideră pierdut.
ru Начать заново? Эта игра будет засчитана как поражение.
sh Ispočetka? Ova igra se računa kao izgubljena.
sk Začať znova? Táto hra sa počíta ako prehraná.
sl Začneš znova? Ta igra šteje kot izgubljena.
es ¿Reiniciar? Esta partida contará como perdida.
sv Börja om? Det här spelet räknas som förlorat.
th เริ่มใหม่ไหม? เกมนี้จะนับว่าแพ้
tr Yeniden başlansın mı? Bu oyun kayıp sayılır.
uk Почати заново? Цю гру буде зараховано як поразку.
vi Chơi lại? Ván này sẽ tính là thua.
zh 要重新开始吗？本局将记为失败。
hi फिर से शुरू करें? यह खेल हार माना जाएगा।
hk 要重新開始嗎？本局將當作輸。
tw 要重新開始嗎？本局將記為落敗。
hr Ispočetka? Ova igra se računa kao izgubljena.
ms Mula semula? Permainan ini dikira kalah.
lb Nei ufänken? Dëst Spill gëllt als verluer.
""")

T("Next Game", """
af Volgende spel
ar اللعبة التالية
eu Hurrengo partida
be Наступная гульня
bg Следваща игра
ca Següent partida
cs Další hra
da Næste spil
nl Volgend spel
et Järgmine mäng
fo Næsta spæl
fi Seuraava peli
fr Partie suivante
de Nächstes Spiel
el Επόμενο παιχνίδι
he המשחק הבא
hu Következő játszma
is Næsti leikur
id Permainan berikutnya
it Partita successiva
ja 次のゲーム
ko 다음 게임
lv Nākamā spēle
lt Kitas žaidimas
no Neste spill
pl Następna gra
pt Próximo jogo
ro Jocul următor
ru Следующая игра
sh Sljedeća igra
sk Ďalšia hra
sl Naslednja igra
es Siguiente partida
sv Nästa spel
th เกมถัดไป
tr Sonraki oyun
uk Наступна гра
vi Ván tiếp theo
zh 下一局
hi अगला खेल
hk 下一局
tw 下一局
hr Sljedeća igra
ms Permainan seterusnya
lb Nächst Spill
""")


# ---- writing the files ------------------------------------------------------------------------

def pair_line(key, value):
    # Compact, UTF-8 as it is (not \u escapes), in the key/value order the game's reader expects.
    return json.dumps({"key": key, "value": value}, ensure_ascii=False, separators=(",", ":")) + "\n"


def file_bytes(keys, code):
    out = ["\ufeff"]
    for key in keys:
        texts = TEXTS[key]
        out.append(pair_line(key, texts.get(code, key) if code == "en" else texts[code]))
    return "".join(out).encode("utf-8")


def main():
    folder = pathlib.Path(__file__).resolve().parent
    keys = [k for k in (folder / "keys.txt").read_text(encoding="utf-8").split("\n") if k]
    problems = [f"keys.txt lists {k!r} twice" for k in set(keys) if keys.count(k) > 1]
    problems += [f"no texts for {k!r}" for k in keys if k not in TEXTS]
    problems += [f"texts for {k!r}, which keys.txt does not list" for k in TEXTS if k not in keys]
    for key in keys:
        missing = [c for c in LANGUAGES if c != "en" and c not in TEXTS.get(key, {c: ""})]
        if missing:
            problems.append(f"{key!r} lacks {', '.join(missing)}")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    check = "--check" in sys.argv[1:]
    stale = []
    for code, name in LANGUAGES.items():
        path = folder / f"{name}.json"
        data = file_bytes(keys, code)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path.name)
        elif not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
