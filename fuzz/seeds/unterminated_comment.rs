/* open /* nested */
struct S;
