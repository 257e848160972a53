<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChartDataModel</name>
    <message>
        <source>least gain for all</source>
        <translation>наименьшее усиление для всех</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>нет результата</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Required gain against distance</source>
        <translation>Требуемое усиление в зависимости от расстояния</translation>
    </message>
    <message>
        <source>station&apos;s own distance</source>
        <translation>расстояние до станции</translation>
    </message>
    <message>
        <source>least gain for all</source>
        <translation>мин. усиление для всех</translation>
    </message>
    <message>
        <source>Curves of the %1 stations that need the most gain; every station is marked</source>
        <translation>Кривые %1 станций, которым нужно наибольшее усиление; отмечены все станции</translation>
    </message>
    <message>
        <source>least gain for all: %1 dB</source>
        <translation>мин. усиление: %1 дБ</translation>
    </message>
    <message>
        <source>Add stations to see the gain each needs against the distance.</source>
        <translation>Добавьте станции, чтобы увидеть, какое усиление нужно каждой в зависимости от расстояния.</translation>
    </message>
    <message>
        <source>No station computes yet; their notes say why.</source>
        <translation>Пока ни одна станция не рассчитывается; причина указана в их примечаниях.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n станция</numerusform>
            <numerusform>и ещё %n станции</numerusform>
            <numerusform>и ещё %n станций</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs %2 dB at %3 km</source>
        <translation>%1: нужно %2 дБ на %3 км</translation>
    </message>
    <message>
        <source>Required gain against distance: %1.</source>
        <translation>Требуемое усиление в зависимости от расстояния: %1.</translation>
    </message>
    <message>
        <source>%1: %2 dB at %3 km</source>
        <translation>%1: %2 дБ на %3 км</translation>
    </message>
    <message>
        <source>required gain</source>
        <translation>требуемое усиление</translation>
    </message>
    <message>
        <source>The Chart data tab lists every station.</source>
        <translation>Все станции перечислены на вкладке «Данные графика».</translation>
    </message>
</context>
<context>
    <name>PlanDelegate</name>
    <message>
        <source>Band</source>
        <translation>Диапазон</translation>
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
        <translation>m, снятое с графика для этой станции</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>The site&apos;s %1 is not what it should be (see its field), and every station uses it.</source>
        <translation>В месте приёма неверно задано: %1 (см. поле); это значение используют все станции.</translation>
    </message>
    <message>
        <source>Inputs of %1 are not what their columns take (see the notes); the least gain includes what they count as.</source>
        <translation>Входные данные (%1) не соответствуют своим столбцам (см. примечания); наименьшее усиление учитывает их в том виде, в каком они приняты.</translation>
    </message>
    <message>
        <source>Inputs of %1 are not what their columns take (see the notes); the least gain leaves them out.</source>
        <translation>Входные данные (%1) не соответствуют своим столбцам (см. примечания); в наименьшем усилении они не учтены.</translation>
    </message>
    <message>
        <source>Edit Site</source>
        <translation>изменение места приёма</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>изменение названия</translation>
    </message>
    <message>
        <source>Edit Remarks</source>
        <translation>изменение комментария</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>добавление станции</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>копирование станции</translation>
    </message>
    <message>
        <source>Delete Station</source>
        <translation>удаление станции</translation>
    </message>
    <message>
        <source>Move Station</source>
        <translation>перемещение станции</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>изменение «%1»</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>m used</source>
        <translation>использованное m</translation>
    </message>
    <message>
        <source>input not taken as typed</source>
        <translation>ввод принят не дословно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка расчёта</translation>
    </message>
    <message>
        <source>beyond the horizon</source>
        <translation>за радиогоризонтом</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Appendix: full results</source>
        <translation>Приложение: полные результаты</translation>
    </message>
    <message>
        <source>Reception plan</source>
        <translation>План приёма</translation>
    </message>
    <message>
        <source>Made on %1 with the Vexno Antenna Calculator %2</source>
        <translation>Составлено %1 в программе Vexno Antenna Calculator %2</translation>
    </message>
    <message>
        <source> from %1</source>
        <translation> по файлу %1</translation>
    </message>
    <message>
        <source>Receiving site</source>
        <translation>Место приёма</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станции</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;План</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Station</source>
        <translation>&amp;Станция</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Add from &amp;Main Window</source>
        <translation>Добавить из &amp;главного окна</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Выше</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Ниже</translation>
    </message>
    <message>
        <source>Receiving site</source>
        <translation>Место приёма</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add from Main Window</source>
        <translation>Добавить из главного окна</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станции</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Reception Plan – %1[*]</source>
        <translation>План приёма – %1[*]</translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation>Станция %1</translation>
    </message>
    <message>
        <source>Reception Plan</source>
        <translation>План приёма</translation>
    </message>
    <message>
        <source>%1 “%2”:
%3</source>
        <translation>%1 «%2»:
%3</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them first?</source>
        <translation>В плане есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не удаётся сохранить</translation>
    </message>
    <message>
        <source>Open Reception Plan</source>
        <translation>Открыть план приёма</translation>
    </message>
    <message>
        <source>Save Reception Plan</source>
        <translation>Сохранить план приёма</translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation>Не удаётся экспортировать</translation>
    </message>
    <message>
        <source>Export Plan as PDF</source>
        <translation>Экспорт плана в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Results as CSV</source>
        <translation>Экспорт результатов в CSV</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Таблицы CSV (*.csv)</translation>
    </message>
    <message>
        <source>No recent plans</source>
        <translation>Недавних планов нет</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;Экспорт плана в PDF...</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Экспорт &amp;результатов в CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>П&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>Reception plan for ...</source>
        <translation>План приёма для ...</translation>
    </message>
    <message>
        <source>Re&amp;marks:</source>
        <translation>&amp;Комментарий:</translation>
    </message>
    <message>
        <source>customer, address</source>
        <translation>заказчик, адрес</translation>
    </message>
    <message>
        <source>The plan&apos;s numbers are written with “%1”</source>
        <translation>Числа в плане записаны с разделителем «%1»</translation>
    </message>
    <message>
        <source>Reception plan</source>
        <translation>План приёма</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Данные графика</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>A quantity and its unit spelled out: &quot;receiver antenna height, in metres&quot;</extracomment>
        <translation>%1, в %2</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Сортировать по</translation>
    </message>
    <message>
        <source>Plan &amp;Order</source>
        <translation>&amp;Порядок плана</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Reception Plan &amp;Help</source>
        <translation>&amp;Справка по плану приёма</translation>
    </message>
    <message>
        <source>The table is sorted by a column. Go back to the plan&apos;s order (Station &gt; Plan Order) to move stations.</source>
        <translation>Таблица отсортирована по столбцу. Чтобы перемещать станции, вернитесь к порядку плана («Станция &gt; Порядок плана»).</translation>
    </message>
</context>
</TS>
