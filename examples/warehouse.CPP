#include <Korvald.h>
 
 // Склад: приём, комплектация, оплата и возврат
 #define LIMIT 100
 
forward
{
 int fw;
 int count_big=0;
 int count_mid;
 int count_small=0;
 float rate=0.5;
 double paid;
 int served=0;
 double loads=0.0;
 
 modbeg("Склад", 20, 480, (long)time(NULL), geo, none, none,none, 3);
 ag("Поступление",  1, 0, expo, 10, 0, 0, 2);
  rate = 0.25;
  resource("forklift", 2);
 network(dummy, dummy)
 {
  top(2): 
       // очередь на складе
       t->ps = t->ps + 1;
        queue("Очередь", prty, 3);
             place;
 
  top(3): 
        if( t->ps>5 )
             {
               count_big++;
              fw=4;
             }
            else
             if( t->ps>2 )
             {
               count_mid++;
               
              fw=5;
             }
            else
             {
               count_small++;
              fw=7;
             }
             serv("Кладовщик", 2, abs, norm, 5, 1, 0, fw);
      clcode{
        served++;
      }
             place;
 
  top(4): 
        key("Ключ", 13);
             place;
 
  top(5): 
        creat("Комплектация", 1, 2, copy, 7, 8);
             place;
 
  top(7): 
        manage("Менеджер", 9);
             place;
 
  top(8): 
        direct("Директор", 10);
             place;
 
  top(9): 
        term("Выход");
             place;
 
  top(10): 
        pay("Оплата", 1, 100, 0, none, 16, 11);
             place;
 
  top(11): 
        rent("Аренда", 1, 0, prty, 18, 12);
             place;
 
  top(12): 
        down("Возврат", 20, 9);
             place;
 
  top(13): 
        attach("Присоединение", 1, none, 14);
             place;
 
  top(14): 
        send("Отправка", t->k1, t->summ, none, 15);
             place;
 
  top(15): 
        delet("Списание", 0, 10, 1, 1, 9);
             place;
 
  top(16): 
        send("Платёж", t->k1, t->summ, t->dpr, 17);
             place;
 
  top(17): 
        queue("Ожидание оплаты", none, t->updown);
             place;
 
  top(18): 
        attach("Взять погрузчик", t->k1, t->podr, 19);
             place;
 
  top(19): 
       loads++;
        serv("Погрузка", 1, none, unif, 2, 8, 0, t->updown);
             place;
 
  top(20): 
        queue("Возврат средств", none, t->updown);
             place;
 
  fault(123);
 }
 modend("sklad.rep", 1, 60, page);
 return 0;
}
