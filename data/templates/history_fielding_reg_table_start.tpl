<div class="register_title">FIELDING REGISTER</div>
