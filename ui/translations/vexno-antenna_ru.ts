<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChannelTable</name>
    <message>
        <source>METER WAVES (VHF)</source>
        <translation>МЕТРОВЫЕ ВОЛНЫ (ОВЧ)</translation>
    </message>
    <message>
        <source>FM RADIOBROADCASTING</source>
        <translation>ЧМ-РАДИОВЕЩАНИЕ</translation>
    </message>
    <message>
        <source>EAST EUROPE</source>
        <translation>ВОСТОЧНАЯ ЕВРОПА</translation>
    </message>
    <message>
        <source>WEST EUROPE</source>
        <translation>ЗАПАДНАЯ ЕВРОПА</translation>
    </message>
    <message>
        <source>CABLE BAND 1 (S1-S8)</source>
        <translation>КАБЕЛЬНЫЙ ДИАПАЗОН 1 (S1-S8)</translation>
    </message>
    <message>
        <source>CABLE BAND 2 (S11-S19)</source>
        <translation>КАБЕЛЬНЫЙ ДИАПАЗОН 2 (S11-S19)</translation>
    </message>
    <message>
        <source>CABLE BAND 3 (&quot;Superband&quot;)</source>
        <translation>КАБЕЛЬНЫЙ ДИАПАЗОН 3 («Супербанд»)</translation>
    </message>
    <message>
        <source>DECIMETER WAVES (UHF)</source>
        <translation>ДЕЦИМЕТРОВЫЕ ВОЛНЫ (ДМВ)</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Frequency band</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>TV Chan-</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>nel #</source>
        <translation>канала</translation>
    </message>
    <message>
        <source> of</source>
        <translation> канала,</translation>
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
        <translation>Полоса,</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Carrier frequency</source>
        <translation>Несущая частота</translation>
    </message>
    <message>
        <source>Video MHz</source>
        <translation>Изобр., МГц</translation>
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
        <translation>Программа поможет рассчитать, какой коэффициент усиления должна иметь антенна, чтобы принимать нужный вам телеканал.</translation>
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
        <translation>ПАРАМЕТРЫ:
H - высота передающей антенны;
h - высота приёмной антенны;
r - радиус уверенного приёма (радиогоризонт); 
f - средняя частота канала; чтобы узнать её, нажмите кнопку f?;
R - расстояние между передатчиком и приёмником;
hm1 - высота первого максимума напряжённости поля;
P - эффективная мощность (мощность на выходе антенны) передатчика;
m - коэффициент, зависящий от H, h, r и R;
\/(h/H) - квадратный корень из h/H - нужен для определения m;
R/r - нужно для определения m;
Ea - напряжённость поля;
beta*  - паспортное затухание фидера на частоте f*; его можно найти в &apos;Tarnek.doc&apos;;
L - длина фидера; </translation>
    </message>
    <message>
        <source>The calculation goes in 2 steps: First, enter only heights and distance between 
antennas, press Calculate button and read the \/(h/H) 
and R/r values. Then define your &apos;m&apos;. To do this, press the m? button. 
Next, enter the rest of data.</source>
        <translation>Расчёт идёт в 2 этапа. Сначала введите только высоты антенн и расстояние между
ними, нажмите кнопку «Рассчитать!» и прочтите значения \/(h/H) 
и R/r. Затем определите своё &apos;m&apos;: для этого нажмите кнопку m?. 
После этого введите остальные данные.</translation>
    </message>
    <message>
        <source>Any recommendations and questions welcome to %1</source>
        <translation>Предложения и вопросы присылайте по адресу %1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>a new plan</source>
        <translation>новый план</translation>
    </message>
    <message>
        <source>open a plan</source>
        <translation>открыть план</translation>
    </message>
    <message>
        <source>save the plan</source>
        <translation>сохранить план</translation>
    </message>
    <message>
        <source>save the plan under another name</source>
        <translation>сохранить план под другим именем</translation>
    </message>
    <message>
        <source>print the report</source>
        <translation>напечатать отчёт</translation>
    </message>
    <message>
        <source>undo the last change</source>
        <translation>отменить последнее изменение</translation>
    </message>
    <message>
        <source>redo the change undone</source>
        <translation>повторить отменённое изменение</translation>
    </message>
    <message>
        <source>add a station</source>
        <translation>добавить станцию</translation>
    </message>
    <message>
        <source>add the station the main window holds</source>
        <translation>добавить станцию с данными главного окна</translation>
    </message>
    <message>
        <source>duplicate the current station</source>
        <translation>копировать текущую станцию</translation>
    </message>
    <message>
        <source>delete the current station</source>
        <translation>удалить текущую станцию</translation>
    </message>
    <message>
        <source>move the current station up</source>
        <translation>переместить текущую станцию выше</translation>
    </message>
    <message>
        <source>move the current station down</source>
        <translation>переместить текущую станцию ниже</translation>
    </message>
    <message>
        <source>edit the current cell (or just type); Enter keeps the text, Escape drops it</source>
        <translation>изменить текущую ячейку (или просто начните ввод); Enter сохраняет текст, Escape отменяет ввод</translation>
    </message>
    <message>
        <source>close the plan window</source>
        <translation>закрыть окно плана</translation>
    </message>
    <message>
        <source>quit the program</source>
        <translation>выйти из программы</translation>
    </message>
    <message>
        <source>KEYS IN THE PLAN WINDOW:</source>
        <translation>КЛАВИШИ В ОКНЕ ПЛАНА:</translation>
    </message>
    <message>
        <source>While a cell or a field is being edited, these keys act on its text or not at all, never on the stations.</source>
        <translation>Во время правки ячейки или поля эти клавиши работают с его текстом либо ничего не делают; на станции они не действуют.</translation>
    </message>
    <message>
        <source>RECEPTION PLAN (Application &gt; Reception Plan...):
One receiving site (h, beta*, f*, L) and the stations to be received there, one row each. Every row is calculated as the main window would calculate it; the summary names the least gain that receives them all.
Type &apos;auto&apos; for m to have m read off the chart for each station.
A number may carry its unit (&apos;20 kW&apos;, &apos;78 km&apos;). A text that its column cannot take is marked, and the row&apos;s notes say what is used instead.
Click a column heading to sort the stations by that column, click again to reverse the order, a third time to return to the plan&apos;s own order; by keyboard, Station &gt; Sort By and Station &gt; Plan Order do the same. The file keeps the plan&apos;s order; stations are moved only in it.</source>
        <translation>ПЛАН ПРИЁМА (Программа &gt; План приёма...):
Одно место приёма (h, beta*, f*, L) и станции, которые нужно там принимать, по одной в строке. Каждая строка рассчитывается так же, как её рассчитало бы главное окно; в итоге названо наименьшее усиление, при котором принимаются все станции.
Введите &apos;auto&apos; в столбце m, чтобы m снималось с графика для каждой станции отдельно.
Число можно записывать с единицей измерения (&apos;20 kW&apos;, &apos;78 km&apos;). Текст, который столбец принять не может, отмечается, а в примечаниях строки сказано, какое значение использовано вместо него.
Щёлкните заголовок столбца, чтобы упорядочить станции по этому столбцу; повторный щелчок меняет порядок на обратный, третий возвращает порядок плана. С клавиатуры то же делают «Станция &gt; Сортировать по» и «Станция &gt; Порядок плана». В файле сохраняется порядок плана; перемещать станции можно только в нём.</translation>
    </message>
</context>
<context>
    <name>PlanModule</name>
    <message>
        <source>The file %1 is missing; it was looked for in %2. Please reinstall the program.</source>
        <translation>Файл %1 не найден; поиск шёл в %2. Переустановите программу.</translation>
    </message>
    <message>
        <source>it is not this program&apos;s plan module</source>
        <translation>это не модуль плана этой программы</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <translation>Не удаётся загрузить %1: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reception Plan...</source>
        <translation>План приёма...</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Недавние планы</translation>
    </message>
    <message>
        <source>No recent plans</source>
        <translation>Недавних планов нет</translation>
    </message>
    <message>
        <source>Reception Plan</source>
        <translation>План приёма</translation>
    </message>
    <message>
        <source>The reception plan cannot be opened.
%1</source>
        <translation>Не удаётся открыть план приёма.
%1</translation>
    </message>
</context>
<context>
    <name>QuantityNames</name>
    <message>
        <source>%1, in %2.</source>
        <extracomment>A quantity and its unit spelled out: &quot;Transmitter antenna height, in metres.&quot;</extracomment>
        <translation>%1, в %2.</translation>
    </message>
    <message>
        <source>A whole number; the Up and Down keys step it by 1.</source>
        <translation>Целое число; клавиши «Вверх» и «Вниз» меняют его на 1.</translation>
    </message>
    <message>
        <source>Write it with the decimal separator of your country.</source>
        <translation>Запишите его с десятичным разделителем, принятым в вашей стране.</translation>
    </message>
    <message>
        <source>Calculate writes it.</source>
        <translation>Его записывает кнопка «Рассчитать!».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About the Vexno Antenna calculator</source>
        <translation>О программе Vexno Antenna Calculator</translation>
    </message>
    <message>
        <source>Vexno Antenna Calculator</source>
        <translation>Vexno Antenna Calculator</translation>
    </message>
    <message>
        <source>Version 0.9a</source>
        <translation>Версия 0.9a</translation>
    </message>
    <message>
        <source>Vexno antenna picture</source>
        <translation>Рисунок антенны Vexno</translation>
    </message>
    <message>
        <source>A television antenna lying across golden lettering of the maker&apos;s name.</source>
        <translation>Телевизионная антенна поверх золотых букв названия изготовителя.</translation>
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
        <translation>диапазон %1</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>TV Channels Table</source>
        <translation>Таблица телеканалов</translation>
    </message>
    <message>
        <source>Choose m</source>
        <translation>Выбор m</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Antenna hights</source>
        <translation>Высоты антенн</translation>
    </message>
    <message>
        <source>First maximum hight (&lt;25 km)</source>
        <translation>Высота 1-го максимума (&lt;25 км)</translation>
    </message>
    <message>
        <source>Field Intensivity</source>
        <translation>Напряжённость поля</translation>
    </message>
    <message>
        <source>Antenna will be for band #</source>
        <translation>Антенна для диапазона</translation>
    </message>
    <message>
        <source>Feeder</source>
        <translation>Фидер</translation>
    </message>
    <message>
        <source>Antenna amplification (with 
amplifer) for your case must be:</source>
        <translation>Требуемое усиление антенны
(с усилителем):</translation>
    </message>
    <message>
        <source>Calculate!</source>
        <translation>Рассчитать!</translation>
    </message>
    <message>
        <source>For m and beta* use dots or commas 
depending on your country.</source>
        <translation>m и beta* — с точкой или
запятой, как принято у вас.</translation>
    </message>
    <message>
        <source>square root of h over H</source>
        <translation>квадратный корень из h, делённого на H</translation>
    </message>
    <message>
        <source>Note on the gain</source>
        <translation>Пояснение к коэффициенту усиления</translation>
    </message>
    <message>
        <source>Note on decimal separators</source>
        <translation>Пояснение о десятичном разделителе</translation>
    </message>
    <message>
        <source>Calculates the results from the inputs; Application &gt; Calculate (Ctrl+Return or F9) does the same.</source>
        <translation>Рассчитывает результаты по введённым данным; то же делает команда Программа &gt; Рассчитать (Ctrl+Return или F9).</translation>
    </message>
    <message>
        <source>Shows the TV channel table, where you look up the middle frequency f of a channel and pick it with a double click or Enter; Application &gt; TV Channels Table (Ctrl+T) does the same.</source>
        <translation>Показывает таблицу телеканалов, где можно найти среднюю частоту f канала и выбрать её двойным щелчком или клавишей Enter; то же делает команда Программа &gt; Таблица телеканалов (Ctrl+T).</translation>
    </message>
    <message>
        <source>Shows the chart from which you read m, with the point of the last calculation marked; Application &gt; Choose m (Ctrl+M) does the same.</source>
        <translation>Показывает график, по которому определяется m, с отмеченной точкой последнего расчёта; то же делает команда Программа &gt; Выбор m (Ctrl+M).</translation>
    </message>
    <message>
        <source>Required gain: %1 dB.</source>
        <translation>Требуемый коэффициент усиления: %1 дБ.</translation>
    </message>
    <message>
        <source>Calculation failed.</source>
        <translation>Расчёт не удался.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>TV Channels Table</source>
        <translation>Таблица телеканалов</translation>
    </message>
    <message>
        <source>TV channel table</source>
        <translation>таблица телеканалов</translation>
    </message>
    <message>
        <source>One row per channel with its band, number, wavelength and frequency in the middle of the channel, band width and carrier frequencies; rows across the whole table name the wave ranges and cable bands. Choose a channel row with the arrow keys or the mouse; Enter or a double click writes its middle frequency into f as a whole number of MHz, a half rounded to the even number (52,5 gives 52).</source>
        <translation>По строке на канал: диапазон, номер, длина волны и частота в середине канала, ширина полосы и несущие частоты; строки во всю ширину таблицы называют диапазоны волн и кабельные диапазоны. Выберите строку канала клавишами со стрелками или мышью; Enter или двойной щелчок записывает среднюю частоту канала в f целым числом МГц, половина округляется до чётного (52,5 даёт 52).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Closes the channel table.</source>
        <translation>Закрывает таблицу каналов.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>текст справки</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Choose m:</source>
        <translation>Выбор m:</translation>
    </message>
    <message>
        <source>m chart</source>
        <translation>график m</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Closes the chart.</source>
        <translation>Закрывает график.</translation>
    </message>
    <message>
        <source>m read off the chart</source>
        <translation>m, снятое с графика</translation>
    </message>
    <message>
        <source>Writes the m read off the chart into the m box.</source>
        <translation>Записывает снятое с графика m в поле m.</translation>
    </message>
    <message>
        <source>No calculation yet. Enter the heights and the distance and calculate: the chart then marks R/r and √(h/H) and reads m there.</source>
        <translation>Расчёта ещё не было. Введите высоты и расстояние и выполните расчёт: на графике отметятся R/r и √(h/H), и там будет снято m.</translation>
    </message>
    <message>
        <source>Use m</source>
        <translation>Взять m</translation>
    </message>
    <message>
        <source>Use m = %1</source>
        <translation>Взять m = %1</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>step up</source>
        <translation>на шаг больше</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>на шаг меньше</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>The box is empty, which is not a whole number: it counts as 0.</source>
        <translation>Поле пусто, а это не целое число: оно считается равным 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number: it counts as 0.</source>
        <translation>«%1» не целое число: оно считается равным 0.</translation>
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
