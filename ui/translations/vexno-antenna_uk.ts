<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ChannelTable</name>
    <message>
        <source>METER WAVES (VHF)</source>
        <translation>МЕТРОВІ ХВИЛІ (ДВЧ)</translation>
    </message>
    <message>
        <source>FM RADIOBROADCASTING</source>
        <translation>ЧМ-РАДІОМОВЛЕННЯ</translation>
    </message>
    <message>
        <source>EAST EUROPE</source>
        <translation>СХІДНА ЄВРОПА</translation>
    </message>
    <message>
        <source>WEST EUROPE</source>
        <translation>ЗАХІДНА ЄВРОПА</translation>
    </message>
    <message>
        <source>CABLE BAND 1 (S1-S8)</source>
        <translation>КАБЕЛЬНИЙ ДІАПАЗОН 1 (S1-S8)</translation>
    </message>
    <message>
        <source>CABLE BAND 2 (S11-S19)</source>
        <translation>КАБЕЛЬНИЙ ДІАПАЗОН 2 (S11-S19)</translation>
    </message>
    <message>
        <source>CABLE BAND 3 (&quot;Superband&quot;)</source>
        <translation>КАБЕЛЬНИЙ ДІАПАЗОН 3 («Супербенд»)</translation>
    </message>
    <message>
        <source>DECIMETER WAVES (UHF)</source>
        <translation>ДЕЦИМЕТРОВІ ХВИЛІ (ДМХ)</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>сер</translation>
    </message>
    <message>
        <source>Frequency band</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>TV Chan-</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>nel #</source>
        <translation>каналу</translation>
    </message>
    <message>
        <source> of</source>
        <translation> каналу,</translation>
    </message>
    <message>
        <source>channel, m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>channel, MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Band width,</source>
        <translation>Смуга,</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Carrier frequency</source>
        <translation>Несуча частота</translation>
    </message>
    <message>
        <source>Video MHz</source>
        <translation>Зобр., МГц</translation>
    </message>
    <message>
        <source>Audio MHz</source>
        <translation>Звук, МГц</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This program will help you to calculate a necessary gain of the antenna to 
receive a TV channel you want.</source>
        <translation>Програма допоможе розрахувати, який коефіцієнт підсилення повинна мати антена, щоб приймати потрібний вам телеканал.</translation>
    </message>
    <message>
        <source>PARAMETERS:
H - Transmitter antenna height;
h - Receiver antenna height;
r - Max. receive radius; 
f - Middle frequency of the channel; to find out press the f? button;
R - Distance between transmitter and receiver;
hm1 - Height of the first maximum of the field intensity;
P - Effective power (antenna output power) of transmitter;
m - coefficient depending on H, h, r and R;
\/(h/H) - square root of h/H - needed to define m;
R/r - needed to define m;
Ea - field intensity;
beta*  - declared attenuation of the feeder on the f*; to find out, see &apos;Tarnek.doc&apos;;
L - length of the feeder; </source>
        <translation>ПАРАМЕТРИ:
H - висота передавальної антени;
h - висота приймальної антени;
r - радіус упевненого приймання (радіогоризонт); 
f - середня частота каналу; щоб дізнатися її, натисніть кнопку f?;
R - відстань між передавачем і приймачем;
hm1 - висота першого максимуму напруженості поля;
P - ефективна потужність (потужність на виході антени) передавача;
m - коефіцієнт, що залежить від H, h, r і R;
\/(h/H) - квадратний корінь з h/H - потрібен для визначення m;
R/r - потрібне для визначення m;
Ea - напруженість поля;
beta*  - паспортне загасання фідера на частоті f*; його можна знайти в &apos;Tarnek.doc&apos;;
L - довжина фідера; </translation>
    </message>
    <message>
        <source>The calculation goes in 2 steps: First, enter only heights and distance between 
antennas, press Calculate button and read the \/(h/H) 
and R/r values. Then define your &apos;m&apos;. To do this, press the m? button. 
Next, enter the rest of data.</source>
        <translation>Розрахунок відбувається у 2 етапи. Спочатку введіть лише висоти антен і відстань між
ними, натисніть кнопку «Розрахувати!» і прочитайте значення \/(h/H) 
та R/r. Потім визначте своє &apos;m&apos;: для цього натисніть кнопку m?. 
Після цього введіть решту даних.</translation>
    </message>
    <message>
        <source>Any recommendations and questions welcome to %1</source>
        <translation>Пропозиції та запитання надсилайте на адресу %1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ця довідка</translation>
    </message>
    <message>
        <source>a new plan</source>
        <translation>новий план</translation>
    </message>
    <message>
        <source>open a plan</source>
        <translation>відкрити план</translation>
    </message>
    <message>
        <source>save the plan</source>
        <translation>зберегти план</translation>
    </message>
    <message>
        <source>save the plan under another name</source>
        <translation>зберегти план під іншою назвою</translation>
    </message>
    <message>
        <source>print the report</source>
        <translation>надрукувати звіт</translation>
    </message>
    <message>
        <source>undo the last change</source>
        <translation>скасувати останню зміну</translation>
    </message>
    <message>
        <source>redo the change undone</source>
        <translation>повторити скасовану зміну</translation>
    </message>
    <message>
        <source>add a station</source>
        <translation>додати станцію</translation>
    </message>
    <message>
        <source>add the station the main window holds</source>
        <translation>додати станцію з даними головного вікна</translation>
    </message>
    <message>
        <source>duplicate the current station</source>
        <translation>копіювати поточну станцію</translation>
    </message>
    <message>
        <source>delete the current station</source>
        <translation>видалити поточну станцію</translation>
    </message>
    <message>
        <source>move the current station up</source>
        <translation>перемістити поточну станцію вище</translation>
    </message>
    <message>
        <source>move the current station down</source>
        <translation>перемістити поточну станцію нижче</translation>
    </message>
    <message>
        <source>edit the current cell (or just type); Enter keeps the text, Escape drops it</source>
        <translation>змінити поточну клітинку (або просто почніть уводити); Enter зберігає текст, Escape скасовує введення</translation>
    </message>
    <message>
        <source>close the plan window</source>
        <translation>закрити вікно плану</translation>
    </message>
    <message>
        <source>quit the program</source>
        <translation>вийти з програми</translation>
    </message>
    <message>
        <source>KEYS IN THE PLAN WINDOW:</source>
        <translation>КЛАВІШІ У ВІКНІ ПЛАНУ:</translation>
    </message>
    <message>
        <source>While a cell or a field is being edited, these keys act on its text or not at all, never on the stations.</source>
        <translation>Під час редагування клітинки чи поля ці клавіші діють на його текст або нічого не роблять; на станції вони не впливають.</translation>
    </message>
    <message>
        <source>RECEPTION PLAN (Application &gt; Reception Plan...):
One receiving site (h, beta*, f*, L) and the stations to be received there, one row each. Every row is calculated as the main window would calculate it; the summary names the least gain that receives them all.
Type &apos;auto&apos; for m to have m read off the chart for each station.
A number may carry its unit (&apos;20 kW&apos;, &apos;78 km&apos;). A text that its column cannot take is marked, and the row&apos;s notes say what is used instead.
Click a column heading to sort the stations by that column, click again to reverse the order, a third time to return to the plan&apos;s own order; by keyboard, Station &gt; Sort By and Station &gt; Plan Order do the same. The file keeps the plan&apos;s order; stations are moved only in it.</source>
        <translation>ПЛАН ПРИЙМАННЯ (Програма &gt; План приймання...):
Одне місце приймання (h, beta*, f*, L) і станції, які потрібно там приймати, по одній у рядку. Кожен рядок розраховується так само, як його розрахувало б головне вікно; у підсумку названо найменше підсилення, за якого приймаються всі станції.
Введіть &apos;auto&apos; у стовпці m, щоб m знімалося з графіка для кожної станції окремо.
Число можна записувати з одиницею виміру (&apos;20 kW&apos;, &apos;78 km&apos;). Текст, якого стовпець не може прийняти, позначається, а в примітках рядка сказано, яке значення використано натомість.
Клацніть заголовок стовпця, щоб упорядкувати станції за цим стовпцем; повторне клацання змінює порядок на зворотний, третє повертає порядок плану. З клавіатури те саме роблять «Станція &gt; Сортувати за» і «Станція &gt; Порядок плану». У файлі зберігається порядок плану; переміщувати станції можна лише в ньому.</translation>
    </message>
</context>
<context>
    <name>PlanModule</name>
    <message>
        <source>The file %1 is missing; it was looked for in %2. Please reinstall the program.</source>
        <translation>Файл %1 не знайдено; пошук відбувався в %2. Перевстановіть програму.</translation>
    </message>
    <message>
        <source>it is not this program&apos;s plan module</source>
        <translation>це не модуль плану цієї програми</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <translation>Не вдається завантажити %1: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reception Plan...</source>
        <translation>План приймання...</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Нещодавні плани</translation>
    </message>
    <message>
        <source>No recent plans</source>
        <translation>Нещодавніх планів немає</translation>
    </message>
    <message>
        <source>Reception Plan</source>
        <translation>План приймання</translation>
    </message>
    <message>
        <source>The reception plan cannot be opened.
%1</source>
        <translation>Не вдається відкрити план приймання.
%1</translation>
    </message>
</context>
<context>
    <name>QuantityNames</name>
    <message>
        <source>%1, in %2.</source>
        <extracomment>A quantity and its unit spelled out: &quot;Transmitter antenna height, in metres.&quot;</extracomment>
        <translation>%1, у %2.</translation>
    </message>
    <message>
        <source>A whole number; the Up and Down keys step it by 1.</source>
        <translation>Ціле число; клавіші «Вгору» і «Вниз» змінюють його на 1.</translation>
    </message>
    <message>
        <source>Write it with the decimal separator of your country.</source>
        <translation>Запишіть його з десятковим роздільником, прийнятим у вашій країні.</translation>
    </message>
    <message>
        <source>Calculate writes it.</source>
        <translation>Його записує кнопка «Розрахувати!».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About the Vexno Antenna calculator</source>
        <translation>Про програму Vexno Antenna Calculator</translation>
    </message>
    <message>
        <source>Vexno Antenna Calculator</source>
        <translation>Vexno Antenna Calculator</translation>
    </message>
    <message>
        <source>Version 0.9a</source>
        <translation>Версія 0.9a</translation>
    </message>
    <message>
        <source>Vexno antenna picture</source>
        <translation>Малюнок антени Vexno</translation>
    </message>
    <message>
        <source>A television antenna lying across golden lettering of the maker&apos;s name.</source>
        <translation>Телевізійна антена поверх золотих літер назви виробника.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>band %1</source>
        <translation>діапазон %1</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Розрахувати</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копіювати результати</translation>
    </message>
    <message>
        <source>TV Channels Table</source>
        <translation>Таблиця телеканалів</translation>
    </message>
    <message>
        <source>Choose m</source>
        <translation>Вибір m</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Antenna hights</source>
        <translation>Висоти антен</translation>
    </message>
    <message>
        <source>First maximum hight (&lt;25 km)</source>
        <translation>Висота 1-го максимуму (&lt;25 км)</translation>
    </message>
    <message>
        <source>Field Intensivity</source>
        <translation>Напруженість поля</translation>
    </message>
    <message>
        <source>Antenna will be for band #</source>
        <translation>Антена для діапазону</translation>
    </message>
    <message>
        <source>Feeder</source>
        <translation>Фідер</translation>
    </message>
    <message>
        <source>Antenna amplification (with 
amplifer) for your case must be:</source>
        <translation>Потрібне підсилення антени
(з підсилювачем):</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>Розрахувати!</translation>
    </message>
    <message>
        <source>For m and beta* use dots or commas 
depending on your country.</source>
        <translation>m і beta* — з крапкою або
комою, як заведено у вас.</translation>
    </message>
    <message>
        <source>square root of h over H</source>
        <translation>квадратний корінь з h, поділеного на H</translation>
    </message>
    <message>
        <source>Note on the gain</source>
        <translation>Пояснення до коефіцієнта підсилення</translation>
    </message>
    <message>
        <source>Note on decimal separators</source>
        <translation>Пояснення щодо десяткового роздільника</translation>
    </message>
    <message>
        <source>Calculates the results from the inputs; Application &gt; Calculate (Ctrl+Return or F9) does the same.</source>
        <translation>Розраховує результати за введеними даними; те саме робить команда Програма &gt; Розрахувати (Ctrl+Return або F9).</translation>
    </message>
    <message>
        <source>Shows the TV channel table, where you look up the middle frequency f of a channel and pick it with a double click or Enter; Application &gt; TV Channels Table (Ctrl+T) does the same.</source>
        <translation>Показує таблицю телеканалів, де можна знайти середню частоту f каналу й вибрати її подвійним клацанням або клавішею Enter; те саме робить команда Програма &gt; Таблиця телеканалів (Ctrl+T).</translation>
    </message>
    <message>
        <source>Shows the chart from which you read m, with the point of the last calculation marked; Application &gt; Choose m (Ctrl+M) does the same.</source>
        <translation>Показує графік, за яким визначається m, з позначеною точкою останнього розрахунку; те саме робить команда Програма &gt; Вибір m (Ctrl+M).</translation>
    </message>
    <message>
        <source>Required gain: %1 dB.</source>
        <translation>Потрібний коефіцієнт підсилення: %1 дБ.</translation>
    </message>
    <message>
        <source>Calculation failed.</source>
        <translation>Розрахунок не вдався.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>TV Channels Table</source>
        <translation>Таблиця телеканалів</translation>
    </message>
    <message>
        <source>TV channel table</source>
        <translation>таблиця телеканалів</translation>
    </message>
    <message>
        <source>One row per channel with its band, number, wavelength and frequency in the middle of the channel, band width and carrier frequencies; rows across the whole table name the wave ranges and cable bands. Choose a channel row with the arrow keys or the mouse; Enter or a double click writes its middle frequency into f as a whole number of MHz, a half rounded to the even number (52,5 gives 52).</source>
        <translation>По рядку на канал: діапазон, номер, довжина хвилі й частота в середині каналу, ширина смуги та несучі частоти; рядки на всю ширину таблиці називають діапазони хвиль і кабельні діапазони. Виберіть рядок каналу клавішами зі стрілками або мишею; Enter або подвійне клацання записує середню частоту каналу в f цілим числом МГц, половина округлюється до парного (52,5 дає 52).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Closes the channel table.</source>
        <translation>Закриває таблицю каналів.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>текст довідки</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Choose m:</source>
        <translation>Вибір m:</translation>
    </message>
    <message>
        <source>m chart</source>
        <translation>графік m</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Closes the chart.</source>
        <translation>Закриває графік.</translation>
    </message>
    <message>
        <source>m read off the chart</source>
        <translation>m, зняте з графіка</translation>
    </message>
    <message>
        <source>Writes the m read off the chart into the m box.</source>
        <translation>Записує зняте з графіка m у поле m.</translation>
    </message>
    <message>
        <source>No calculation yet. Enter the heights and the distance and calculate: the chart then marks R/r and √(h/H) and reads m there.</source>
        <translation>Розрахунку ще не було. Введіть висоти й відстань і виконайте розрахунок: на графіку позначаться R/r і √(h/H), і там буде знято m.</translation>
    </message>
    <message>
        <source>Use m</source>
        <translation>Взяти m</translation>
    </message>
    <message>
        <source>Use m = %1</source>
        <translation>Взяти m = %1</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>step up</source>
        <translation>на крок більше</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>на крок менше</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>The box is empty, which is not a whole number: it counts as 0.</source>
        <translation>Поле порожнє, а це не ціле число: воно вважається рівним 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number: it counts as 0.</source>
        <translation>«%1» не ціле число: воно вважається рівним 0.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>km</source>
        <translation>км</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>mV/m</source>
        <translation>мВ/м</translation>
    </message>
    <message>
        <source>db</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>db/m</source>
        <translation>дБ/м</translation>
    </message>
</context>
</TS>
