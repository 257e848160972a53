<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ChartDataModel</name>
    <message>
        <source>least gain for all</source>
        <translation>найменше підсилення для всіх</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>немає результату</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Required gain against distance</source>
        <translation>Потрібне підсилення залежно від відстані</translation>
    </message>
    <message>
        <source>station&apos;s own distance</source>
        <translation>відстань до станції</translation>
    </message>
    <message>
        <source>least gain for all</source>
        <translation>мін. підсилення для всіх</translation>
    </message>
    <message>
        <source>Curves of the %1 stations that need the most gain; every station is marked</source>
        <translation>Криві %1 станцій, яким потрібне найбільше підсилення; позначено всі станції</translation>
    </message>
    <message>
        <source>least gain for all: %1 dB</source>
        <translation>мін. підсилення: %1 дБ</translation>
    </message>
    <message>
        <source>Add stations to see the gain each needs against the distance.</source>
        <translation>Додайте станції, щоб побачити, яке підсилення потрібне кожній залежно від відстані.</translation>
    </message>
    <message>
        <source>No station computes yet; their notes say why.</source>
        <translation>Поки що жодна станція не розраховується; причину вказано в їхніх примітках.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>і ще %n станція</numerusform>
            <numerusform>і ще %n станції</numerusform>
            <numerusform>і ще %n станцій</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs %2 dB at %3 km</source>
        <translation>%1: потрібно %2 дБ на %3 км</translation>
    </message>
    <message>
        <source>Required gain against distance: %1.</source>
        <translation>Потрібне підсилення залежно від відстані: %1.</translation>
    </message>
    <message>
        <source>%1: %2 dB at %3 km</source>
        <translation>%1: %2 дБ на %3 км</translation>
    </message>
    <message>
        <source>required gain</source>
        <translation>потрібне підсилення</translation>
    </message>
    <message>
        <source>The Chart data tab lists every station.</source>
        <translation>Усі станції перелічено на вкладці «Дані графіка».</translation>
    </message>
</context>
<context>
    <name>PlanDelegate</name>
    <message>
        <source>Band</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>m read off the chart for this station</source>
        <translation>m, зняте з графіка для цієї станції</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>The site&apos;s %1 is not what it should be (see its field), and every station uses it.</source>
        <translation>У місці приймання неправильно задано: %1 (див. поле); це значення використовують усі станції.</translation>
    </message>
    <message>
        <source>Inputs of %1 are not what their columns take (see the notes); the least gain includes what they count as.</source>
        <translation>Вхідні дані (%1) не відповідають своїм стовпцям (див. примітки); найменше підсилення враховує їх у тому вигляді, у якому їх прийнято.</translation>
    </message>
    <message>
        <source>Inputs of %1 are not what their columns take (see the notes); the least gain leaves them out.</source>
        <translation>Вхідні дані (%1) не відповідають своїм стовпцям (див. примітки); у найменшому підсиленні їх не враховано.</translation>
    </message>
    <message>
        <source>Edit Site</source>
        <translation>редагування місця приймання</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>редагування назви</translation>
    </message>
    <message>
        <source>Edit Remarks</source>
        <translation>редагування коментаря</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>додавання станції</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>копіювання станції</translation>
    </message>
    <message>
        <source>Delete Station</source>
        <translation>видалення станції</translation>
    </message>
    <message>
        <source>Move Station</source>
        <translation>переміщення станції</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>редагування «%1»</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <source>Station</source>
        <translation>Станція</translation>
    </message>
    <message>
        <source>m used</source>
        <translation>використане m</translation>
    </message>
    <message>
        <source>input not taken as typed</source>
        <translation>введення прийнято не дослівно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка розрахунку</translation>
    </message>
    <message>
        <source>beyond the horizon</source>
        <translation>за радіогоризонтом</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>попередження</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>Appendix: full results</source>
        <translation>Додаток: повні результати</translation>
    </message>
    <message>
        <source>Reception plan</source>
        <translation>План приймання</translation>
    </message>
    <message>
        <source>Made on %1 with the Vexno Antenna Calculator %2</source>
        <translation>Складено %1 у програмі Vexno Antenna Calculator %2</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> за файлом %1</translation>
    </message>
    <message>
        <source>Receiving site</source>
        <translation>Місце приймання</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станції</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>сторінка %1 з %2</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;План</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Нещодавні</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>З&amp;акрити</translation>
    </message>
    <message>
        <source>&amp;Station</source>
        <translation>&amp;Станція</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>Add from &amp;Main Window</source>
        <translation>Додати з &amp;головного вікна</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>В&amp;ище</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Нижче</translation>
    </message>
    <message>
        <source>Receiving site</source>
        <translation>Місце приймання</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add from Main Window</source>
        <translation>Додати з головного вікна</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вище</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Нижче</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станції</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Reception Plan – %1[*]</source>
        <translation>План приймання – %1[*]</translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation>Станція %1</translation>
    </message>
    <message>
        <source>Reception Plan</source>
        <translation>План приймання</translation>
    </message>
    <message>
        <source>%1 “%2”:
%3</source>
        <translation>%1 «%2»:
%3</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them first?</source>
        <translation>У плані є незбережені зміни. Зберегти їх?</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Не вдається відкрити</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не вдається зберегти</translation>
    </message>
    <message>
        <source>Open Reception Plan</source>
        <translation>Відкрити план приймання</translation>
    </message>
    <message>
        <source>Save Reception Plan</source>
        <translation>Зберегти план приймання</translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation>Не вдається експортувати</translation>
    </message>
    <message>
        <source>Export Plan as PDF</source>
        <translation>Експорт плану в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Results as CSV</source>
        <translation>Експорт результатів у CSV</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Таблиці CSV (*.csv)</translation>
    </message>
    <message>
        <source>No recent plans</source>
        <translation>Нещодавніх планів немає</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;Експорт плану в PDF...</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Експорт &amp;результатів у CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>Reception plan for ...</source>
        <translation>План приймання для ...</translation>
    </message>
    <message>
        <source>Re&amp;marks:</source>
        <translation>&amp;Коментар:</translation>
    </message>
    <message>
        <source>customer, address</source>
        <translation>замовник, адреса</translation>
    </message>
    <message>
        <source>The plan&apos;s numbers are written with “%1”</source>
        <translation>Числа в плані записано з роздільником «%1»</translation>
    </message>
    <message>
        <source>Reception plan</source>
        <translation>План приймання</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Дані графіка</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>A quantity and its unit spelled out: &quot;receiver antenna height, in metres&quot;</extracomment>
        <translation>%1, у %2</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Сортувати за</translation>
    </message>
    <message>
        <source>Plan &amp;Order</source>
        <translation>&amp;Порядок плану</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Reception Plan &amp;Help</source>
        <translation>&amp;Довідка щодо плану приймання</translation>
    </message>
    <message>
        <source>The table is sorted by a column. Go back to the plan&apos;s order (Station &gt; Plan Order) to move stations.</source>
        <translation>Таблицю відсортовано за стовпцем. Щоб переміщувати станції, поверніться до порядку плану («Станція &gt; Порядок плану»).</translation>
    </message>
</context>
</TS>
