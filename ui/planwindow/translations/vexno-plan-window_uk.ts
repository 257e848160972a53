<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>найменше підсилення для всіх</translation>
    </message>
    <message>
        <source>Curves of the %1 stations that need the most gain; every station is marked</source>
        <translation>Криві %1 станцій, яким потрібне найбільше підсилення; позначено всі станції</translation>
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
        <source>Export &amp;PDF...</source>
        <translation>Експорт у &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Експорт у &amp;CSV...</translation>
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
        <source>Numbers written with “%1”</source>
        <translation>Числа записано з «%1»</translation>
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
</context>
</TS>
