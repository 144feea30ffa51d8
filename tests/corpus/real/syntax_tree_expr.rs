#[derive(Clone, Debug, PartialEq)]
pub enum Expr {
    Binary { op: BinOp, lhs: Box<Expr>, rhs: Box<Expr> },
    Unary(UnOp, Box<Expr>),
    Call { func: Box<Expr>, args: Vec<Expr> },
    Lit(Lit),
    Path(Path),
    Block(Box<Block>),
    If(Box<Expr>, Box<Block>, Option<Box<Expr>>),
    Closure { params: Vec<(Pat, Option<Type>)>, body: Box<Expr> },
}
